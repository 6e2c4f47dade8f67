import QtQuick
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The settings screen in its sheet. The title follows the page on top of the
// screen's navigation stack; each opening starts at the top level.
Sheet {
    id: sheet

    required property ConverterModel converter
    readonly property SettingsView view: loader.item

    title: view ? view.title : ""
    Component.onCompleted: doneButton.objectName = "settings-done"

    Loader {
        id: loader

        anchors.fill: parent
        active: sheet.visible
        sourceComponent: SettingsView {
            converter: sheet.converter
        }
    }
}
