import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Settings

// A link to a page or a mail program outside the app, in the accent colour,
// with an optional symbol in front. It opens `url` in the desktop's program
// for it; it is hidden while there is no address.
T.Button {
    id: control

    property string url
    property string symbol
    // The theme's colour unless the presenter says otherwise.
    property color color: theme.accent

    readonly property appTheme theme: ThemeEnvironment.theme

    visible: url !== ""
    font: Typography.subheadline
    padding: 2
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(28, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.description: url
    Accessible.onPressAction: clicked()
    onClicked: SupportActions.openUrl(url)

    contentItem: Row {
        spacing: 8

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: control.symbol
            visible: control.symbol !== ""
            size: control.font.pixelSize + 2
            color: control.color
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, control.availableWidth - (control.symbol !== "" ? control.font.pixelSize + 10 : 0))
            text: control.text
            font: control.font
            color: control.color
            opacity: control.down ? 0.6 : 1
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 6
        border.width: control.visualFocus ? 2 : 0
        border.color: control.theme.accent
    }
}
