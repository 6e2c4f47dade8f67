import QtQuick
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The converting page's progress.
Column {
    id: page

    required property ConverterModel converter
    required property Item shell

    readonly property appTheme theme: ThemeEnvironment.theme

    spacing: 12

    Text {
        objectName: "conversion-progress"
        width: page.width
        text: Math.round(page.converter.progress * 100) + " %"
        font: Typography.adjusted(Typography.largeTitle, Font.Bold)
        color: page.theme.ink
        horizontalAlignment: Text.AlignHCenter
        Accessible.role: Accessible.ProgressBar
        Accessible.name: L.text("converting")
    }
}
