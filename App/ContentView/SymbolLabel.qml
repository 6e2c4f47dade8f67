import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem

// A symbol before a text that wraps to as many lines as it needs.
RowLayout {
    id: label

    required property string symbol
    required property string text
    property font font: Typography.caption
    property color color: theme.secondary
    readonly property appTheme theme: ThemeEnvironment.theme

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    SymbolIcon {
        name: label.symbol
        size: label.font.pixelSize + 3
        color: label.color
        Layout.alignment: Qt.AlignTop
    }
    Text {
        text: label.text
        font: label.font
        color: label.color
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Accessible.ignored: true
    }
}
