import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem

// The main action of a page: full width, text on the accent colour.
T.Button {
    id: control

    readonly property appTheme theme: ThemeEnvironment.theme
    // The colour for custom content.
    readonly property color foreground: theme.onAccent

    font: Typography.adjusted(Typography.body, Font.DemiBold)
    width: parent ? parent.width : implicitWidth
    Layout.fillWidth: true
    leftPadding: 18
    rightPadding: 18
    topPadding: 16
    bottomPadding: 16
    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    opacity: down ? 0.8 : 1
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
        objectName: "primary-background"
        color: Qt.rgba(control.theme.accent.r, control.theme.accent.g, control.theme.accent.b,
                       control.enabled ? 1 : 0.45)
        radius: control.theme.isDark ? 14 : 18

        FocusRing {
            control: control
        }
    }
}
