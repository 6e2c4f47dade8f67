import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem

// A secondary action: full width, ink text on the inset colour. A disabled
// secondary button has no look of its own.
T.Button {
    id: control

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property color foreground: theme.ink

    font: Typography.adjusted(Typography.subheadline, Font.DemiBold)
    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    topPadding: 14
    bottomPadding: 14
    leftPadding: 12
    rightPadding: 12
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    Accessible.name: text
    // Qt's button has no press action of its own for assistive technology.

    contentItem: Text {
        text: control.text
        font: control.font
        color: control.foreground
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        objectName: "secondary-background"
        color: Qt.rgba(control.theme.inset.r, control.theme.inset.g, control.theme.inset.b,
                       control.down ? 0.55 : 1)
        radius: 14

        FocusRing {
            control: control
        }
    }
}
