import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem
import Tavrel.Localization

// The one-line privacy note under the converting page (the home page has
// its own, a button that opens the privacy screen).
Row {
    readonly property appTheme theme: ThemeEnvironment.theme

    spacing: 6
    topPadding: 2
    Layout.alignment: Qt.AlignHCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: L.text("privacy.short")

    SymbolIcon {
        name: "lock.shield"
        size: Typography.caption.pixelSize + 2
        color: parent.theme.secondary
    }
    Text {
        text: L.text("privacy.short")
        font: Typography.caption
        color: parent.theme.secondary
        Accessible.ignored: true
    }
}
