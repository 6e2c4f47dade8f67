import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The result page: the export's name and the way back home.
Column {
    id: page

    required property ConverterModel converter
    required property Item shell
    // The result shown (a CompletedAudio); the shell shows this page only with one.
    required property var result

    readonly property appTheme theme: ThemeEnvironment.theme

    spacing: 16

    Text {
        objectName: "result-name"
        width: page.width
        text: FileNames.fileName(page.result.url)
        textFormat: Text.PlainText
        font: Typography.adjusted(Typography.headline, Font.DemiBold)
        color: page.theme.ink
        elide: Text.ElideMiddle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SecondaryButton {
        objectName: "another"
        text: L.text("result.another")
        onClicked: page.converter.goHome()
    }
}
