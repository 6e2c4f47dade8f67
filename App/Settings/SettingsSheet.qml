import QtQuick
import Tavrel.ConverterModel
import Tavrel.Presentation
import Tavrel.Settings

// The settings screen in its sheet. The title follows the page on top of the
// screen's navigation stack; each opening starts at the top level.
Sheet {
    id: sheet

    required property ConverterModel converter
    readonly property SettingsView view: pageItem as SettingsView

    title: view ? view.title : ""
    // Esc goes back one page, and closes the sheet from the first.
    closesOnEscape: !view || view.depth <= 1
    onEscaped: view.goBack()
    Component.onCompleted: doneButton.objectName = "settings-done"
    // Qt 6.4's Loader cannot make components bound to this file, so the page
    // the sheet loads reaches the file's ids unbound.
    // qmllint disable unqualified
    page: SettingsView {
        converter: sheet.converter
    }
    // qmllint enable unqualified
}
