import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem

// A button without a fill: the content its user gives it over a clear frame
// that shows the keyboard focus ring, sized to its content. TextButton is the
// one with a text in the accent colour.
T.Button {
    id: control

    // The corners of the frame, which the focus ring follows.
    property real cornerRadius: 8
    readonly property appTheme theme: ThemeEnvironment.theme

    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        color: "transparent"
        radius: control.cornerRadius

        FocusRing {
            control: control
        }
    }
}
