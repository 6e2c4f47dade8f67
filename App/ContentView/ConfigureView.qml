import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The configure page's facts of the imported file: its name, duration and size.
Column {
    id: page

    required property ConverterModel converter
    required property Item shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property var info: converter.info

    spacing: 8

    Eyebrow {
        title: L.text("configure.title")
    }

    Text {
        objectName: "input-name"
        width: page.width
        text: FileNames.fileName(page.converter.input)
        textFormat: Text.PlainText
        font: Typography.adjusted(Typography.headline, Font.DemiBold)
        color: page.theme.ink
        elide: Text.ElideMiddle
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    Text {
        objectName: "input-facts"
        width: page.width
        text: page.info ? page.converter.time(page.info.duration) + " · " + page.converter.size(page.info.bytes) : ""
        font: Typography.subheadline
        color: page.theme.secondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
