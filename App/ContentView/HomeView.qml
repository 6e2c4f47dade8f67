import QtQuick
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The home page.
Column {
    id: page

    required property ConverterModel converter
    required property Item shell

    spacing: 24

    PrimaryButton {
        objectName: "import"
        text: L.text("import.button")
        onClicked: page.shell.showImporter = true
    }
}
