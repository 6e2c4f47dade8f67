import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem
import Tavrel.Localization

// The one-line privacy note: as it stands under the converting page, and as
// the label of the home page's button to the privacy screen. Narrower than
// the line, it wraps, centred.
RowLayout {
    readonly property appTheme theme: ThemeEnvironment.theme

    spacing: 6
    Accessible.role: Accessible.StaticText
    //% "Everything stays on your device."
    Accessible.name: L.text(QT_TRID_NOOP("privacy.short"))

    SymbolIcon {
        name: "lock.shield"
        size: Typography.caption.pixelSize + 2
        color: parent.theme.secondary
    }
    Text {
        //% "Everything stays on your device."
        text: L.text(QT_TRID_NOOP("privacy.short"))
        font: Typography.caption
        color: parent.theme.secondary
        Accessible.ignored: true
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }
}
