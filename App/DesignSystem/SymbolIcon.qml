import QtQuick
import Tavrel.DesignSystem

// A symbol by its name in the app's symbol table, drawn in the icon font.
// Directional symbols turn round in right-to-left layouts.
Text {
    id: root

    required property string name
    property real size: 17

    readonly property appTheme theme: ThemeEnvironment.theme

    text: Symbols.glyph(name)
    font.family: Typography.symbolFamily
    font.pixelSize: size
    color: theme.ink
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true

    transform: Scale {
        origin.x: root.width / 2
        xScale: root.LayoutMirroring.enabled && Symbols.mirrors(root.name) ? -1 : 1
    }
}
