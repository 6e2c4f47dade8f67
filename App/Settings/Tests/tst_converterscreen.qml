import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.SettingsTests

// The converter screen's ways into the settings screens, and the choices made
// there reaching the whole screen.
Item {
    width: 100
    height: 100

    Component {
        id: contentViewComponent
        ContentView {
            anchors.fill: parent
        }
    }

    SettingsTestCase {
        name: "ConverterScreen"

        // The converter screen opens these screens from its controls.
        function openScreen() {
            openWindow()
            const view = createTemporaryObject(contentViewComponent, window.host, { converter: SettingsSupport.makeModel() })
            tryVerify(() => view)
            return view
        }

        function test_theConverterScreenLeadsToEachScreen_data() {
            return [
                { tag: "settings button", control: "settings", sheet: "settings-sheet", content: "settings-view" },
                { tag: "help row", control: "import-help", sheet: "import-help-sheet", content: "import-help-view" },
                { tag: "privacy line", control: "privacy-line", sheet: "privacy-sheet", content: "delete-local-audio" },
            ]
        }

        function test_theConverterScreenLeadsToEachScreen(data) {
            const view = openScreen()
            tap(view, data.control)
            const sheet = item(view, data.sheet)
            tryVerify(() => sheet.visible)
            tryVerify(() => item(sheet, data.content).visible)
            tap(sheet, data.sheet === "settings-sheet" ? "settings-done" : "sheet-done")
            tryVerify(() => !sheet.visible)
        }

        function test_theErrorAlertsFeedbackOpensTheFeedbackSheet() {
            SettingsSupport.configure({ "TavrelSupportEmail": "help@tavrel.example" })
            const view = openScreen()
            view.converter.showErrorText("Disk full")
            const alert = item(view, "error-alert")
            tryVerify(() => alert.visible)
            tap(alert, "error-feedback")
            const sheet = item(view, "feedback-sheet")
            tryVerify(() => sheet.visible)
            tryCompare(sheet, "title", L.text("feedback.title"))
            tryVerify(() => item(sheet, "compose-feedback").visible)
        }

        function test_languageAndThemeChosenInSettingsReachTheWholeScreen() {
            const view = openScreen()
            const gear = item(view, "settings")
            tryVerify(() => gear.mapToItem(null, 0, 0).x > window.width / 2)
            tap(view, "settings")
            const sheet = item(view, "settings-sheet")
            tryVerify(() => sheet.visible)
            tap(sheet, "theme-midnight")
            tap(sheet, "language-settings")
            tap(sheet.view.currentPage, "language-ur")
            tap(sheet, "settings-back")
            tap(sheet, "settings-done")
            tryVerify(() => !sheet.visible)

            tryVerify(() => view.LayoutMirroring.enabled)
            tryVerify(() => gear.mapToItem(null, 0, 0).x < window.width / 2, 5000, "the settings button moved to the left")
            tryCompare(view.theme, "rawValue", "midnight")
            tryVerify(() => Qt.colorEqual(SettingsSupport.pixel(view, 16, view.height - 4), AppThemes.midnight.background))
        }
    }
}
