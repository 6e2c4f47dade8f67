import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization

// The screen shell: bars and pages by screen, busy states, the import
// overlay, the error and rename alerts, and window grabs.
Item {
    id: root

    width: 430
    height: 860

    ScreenTestCase {
        id: screen

        name: "Screen"

        // QAccessible::Role values as the bridge reports them.
        readonly property int buttonRole: 0x2B
        readonly property int progressRole: 0x30

        function cleanup() {
            AppLanguageSettings.selection = "system"
            root.width = 430
        }

        function toConfigure() {
            verify(harness.importAndWait(harness.writeRecording("take.wav", 2)))
        }

        function toResult() {
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
        }

        function test_barsFollowTheScreen_data() {
            const all = ["app-name", "settings", "import", "import-help", "home", "estimate", "convert",
                         "cancel-conversion", "export"]
            return [
                { tag: "home", shown: ["app-name", "settings", "import", "import-help"], all: all, title: "" },
                { tag: "configure", shown: ["home", "estimate", "convert"], all: all, title: "nav.configure" },
                { tag: "converting", shown: ["cancel-conversion"], all: all, title: "nav.converting" },
                { tag: "result", shown: ["home", "export"], all: all, title: "nav.result" },
            ]
        }

        function test_barsFollowTheScreen(data) {
            openScreen(1)
            if (data.tag === "configure" || data.tag === "converting")
                toConfigure()
            if (data.tag === "converting")
                verify(harness.holdConversion())
            if (data.tag === "result")
                toResult()
            for (const name of data.all)
                tryCompare(live(() => shown(name) !== null), "value", data.shown.includes(name), 5000, name)
            const title = shown("page-title")
            tryCompare(live(() => title !== null), "value", data.title !== "")
            if (title)
                tryCompare(title, "text", L.text(data.title))
            if (data.tag === "converting") {
                // No way back while the conversion runs, and the page keeps its progress.
                tryVerify(() => shown("conversion-progress"))
                click("cancel-conversion")
                waitForScreen(ConverterScreen.Configure)
            }
        }

        function test_backGoesHomeAndPagesStartAtTheTop_data() {
            return [{ tag: "configure" }, { tag: "result" }]
        }

        function test_backGoesHomeAndPagesStartAtTheTop(data) {
            openScreen(3)
            const area = findChild(view, "page-area")
            area.contentY = 40
            if (data.tag === "configure")
                toConfigure()
            else
                toResult()
            tryCompare(area, "contentY", 0)
            click("home")
            tryCompare(model, "screen", ConverterScreen.Home)
            tryVerify(() => shown("import"))
        }

        function test_convertIsDisabledWhileBusy() {
            openScreen(0)
            toConfigure()
            const convert = shownItem("convert")
            tryVerify(() => convert.enabled)
            model.analyzeClicks()
            tryVerify(() => model.isBusy)
            tryVerify(() => !convert.enabled)
            tryCompare(model, "isAnalyzing", false, 30000)
            tryVerify(() => convert.enabled)
            click("convert")
            tryCompare(model, "screen", ConverterScreen.Result, 30000)
        }

        function test_importOverlayBlocksEveryControl() {
            openScreen(0)
            const settings = shownItem("settings")
            model.importFile(harness.writeRecording("long.wav", 30))
            // The overlay and the disabled stack are in place before the
            // import can end: the model sets its flag synchronously.
            tryVerify(() => model.isImporting)
            tryVerify(() => shownItem("import-overlay"))
            tryVerify(() => !findChild(view, "screen-stack").enabled)
            tryVerify(() => !settings.enabled)
            tryCompare(harness.accessible(shownItem("import-progress")), "role", progressRole)
            mouseClick(settings)
            tryVerify(() => !view.showSettings)
            waitForScreen(ConverterScreen.Configure)
            tryCompare(live(() => shown("import-overlay")), "value", null)
            tryVerify(() => findChild(view, "screen-stack").enabled)
        }

        function test_errorAlertClosesAndOffersFeedback_data() {
            return [
                { tag: "ok", press: "error-ok", feedback: false },
                { tag: "escape", key: Qt.Key_Escape, feedback: false },
                { tag: "enter takes ok", key: Qt.Key_Return, feedback: false },
                { tag: "feedback", press: "error-feedback", feedback: true },
            ]
        }

        function test_errorAlertClosesAndOffersFeedback(data) {
            openScreen(0)
            model.showErrorText("<b>Disk</b> full")
            tryCompare(shownItem("alert-message"), "text", "<b>Disk</b> full")
            tryCompare(shownItem("alert-message"), "textFormat", Text.PlainText)
            waitForRendering(shownItem("alert-message"))
            if (data.press)
                click(data.press)
            else
                keyClick(data.key)
            tryCompare(live(() => model.errorMessage.isPresent), "value", false)
            tryCompare(live(() => shown("alert-message")), "value", null)
            tryCompare(view, "showErrorFeedback", false)
            if (data.feedback) {
                tryCompare(view, "showErrorFeedback", true)
                tryVerify(() => shownItem("sheet-done"))
                keyClick(Qt.Key_Escape)
                tryCompare(view, "showErrorFeedback", false)
                tryCompare(live(() => shown("sheet-done")), "value", null)
            }
        }

        function test_renameAlert_data() {
            return [
                { tag: "valid name, Enter", name: "Interview", key: Qt.Key_Return, renamed: true },
                { tag: "valid name, save", name: "Interview", press: "rename-save", renamed: true },
                { tag: "empty name", name: "", press: "rename-save", renamed: false },
                { tag: "name with a slash", name: "a/b", press: "rename-save", renamed: false },
                { tag: "cancel", name: "Interview", press: "rename-cancel", renamed: false, cancelled: true },
            ]
        }

        function test_renameAlert(data) {
            openScreen(2)
            toResult()
            const before = model.result.url
            // As the result page's rename control does.
            view.exportName = FileNames.title(before)
            view.showRename = true
            const field = shownItem("export-name-field")
            tryCompare(field, "text", "Take 2")
            tryVerify(() => field.activeFocus)
            tryCompare(field, "selectedText", "Take 2")
            keyClick(Qt.Key_Backspace)
            for (const character of data.name)
                keyClick(character)
            tryCompare(view, "exportName", data.name)
            if (data.press)
                click(data.press)
            else
                keyClick(data.key)
            tryCompare(view, "showRename", false)
            tryCompare(live(() => shown("export-name-field")), "value", null)
            if (data.renamed) {
                tryCompare(live(() => FileNames.fileName(model.result.url)), "value", "Interview.mp3")
                tryVerify(() => historyEntries().some(entry => FileNames.title(entry.url) === "Interview"))
                tryCompare(live(() => model.errorMessage.isPresent), "value", false)
            } else {
                tryCompare(live(() => model.result.url), "value", before)
                tryCompare(live(() => model.errorMessage.isPresent ? model.errorMessage.text : null), "value",
                           data.cancelled ? null : L.text("rename.error"))
                tryCompare(live(() => shown("alert-message") !== null), "value", !data.cancelled)
            }
        }

        function test_pageColumnKeepsAReadableWidthCentred_data() {
            return [
                { tag: "narrowest", width: 360, column: 312 },
                { tag: "phone", width: 430, column: 382 },
                { tag: "wide", width: 900, column: 512 },
            ]
        }

        function test_pageColumnKeepsAReadableWidthCentred(data) {
            root.width = data.width
            openScreen(1)
            const page = findChild(view, "page")
            tryCompare(page, "width", data.column)
            tryCompare(live(() => page.mapToItem(root, 0, 0).x), "value", (data.width - data.column) / 2)
        }

        function test_controlsOpenTheirSheetsAndDoneClosesThem_data() {
            return [
                { tag: "settings", control: "settings", sheet: "settings-sheet", flag: "showSettings" },
                { tag: "import help", control: "import-help", sheet: "import-help-sheet", flag: "showImportHelp" },
                { tag: "library", control: "history-all", sheet: "library-sheet", flag: "showLibrary" },
            ]
        }

        function test_controlsOpenTheirSheetsAndDoneClosesThem(data) {
            openScreen(1)
            click(data.control)
            tryVerify(() => view[data.flag])
            tryVerify(() => isOpen(data.sheet))
            mouseClick(findChild(view, data.sheet).doneButton)
            tryVerify(() => !view[data.flag])
            tryVerify(() => !isOpen(data.sheet))
        }

        function test_accessibleNamesAndRoles() {
            openScreen(1)
            const settings = harness.accessible(shownItem("settings"))
            tryCompare(settings, "role", buttonRole)
            tryCompare(settings, "name", L.text("settings.title"))
            tryCompare(settings, "focusable", true)
            const row = harness.accessible(shownItem("history-item"))
            compare(row.role, buttonRole)
            compare(row.name, "Take 1")
            compare(shownItem("import").Accessible.name, L.text("import.button"))
            compare(shownItem("import-help").Accessible.name, L.text("import.voiceMemos"))
            // Read out of its row, it says what it shows.
            compare(shownItem("history-all").Accessible.name, L.text("history.allMP3s"))
            // A screen reader presses through the bridge.
            verify(harness.pressAccessibly(shownItem("settings")))
            tryVerify(() => view.showSettings)
            tryVerify(() => shownItem("settings-done"))
        }

        function test_tabWalksInReadingOrder() {
            openScreen(1)
            const order = ["settings", "import", "import-help", "history-all", "history-item"]
            shownItem("settings").forceActiveFocus()
            for (let i = 1; i < order.length; ++i) {
                keyClick(Qt.Key_Tab)
                tryVerify(() => shownItem(order[i]).activeFocus, 5000, order[i])
            }
            // An open sheet keeps the focus among its own controls.
            view.showLibrary = true
            const sheet = findChild(view, "library-sheet").contentItem
            for (let i = 0; i < 5; ++i) {
                keyClick(Qt.Key_Tab)
                let node = root.Window.activeFocusItem
                while (node && node !== sheet)
                    node = node.parent
                tryVerify(() => node === sheet, 5000, root.Window.activeFocusItem.objectName)
            }
        }

        function test_grabs_data() {
            const rows = []
            for (const theme of ["studio", "midnight"]) {
                for (const language of ["system", "ar"])
                    rows.push({ tag: theme + " " + language, theme: theme, language: language })
            }
            return rows
        }

        function test_grabs(data) {
            AppLanguageSettings.selection = data.language
            openScreen(0, data.theme)
            grab("home-empty", data.theme)
            harness.addExports(4)
            grab("home", data.theme)
            model.showErrorText(L.text("error.storage"))
            tryVerify(() => shownItem("alert-message"))
            grab("alert", data.theme)
            model.dismissError()
            view.showLibrary = true
            tryVerify(() => shownItem("library-list"))
            grab("library", data.theme)
            // The question names the export it deletes.
            view.deletion = model.history.at(0)
            view.confirmingDeletion = true
            tryVerify(() => shownItem("confirm-delete"))
            grab("library-delete", data.theme)
            click("alert-cancel")
            view.showLibrary = false
            toConfigure()
            grab("configure", data.theme)
            if (data.language === "ar") {
                // Mirrored: the back button stands at the right edge.
                const back = shownItem("home")
                tryVerify(() => back.mapToItem(root, 0, 0).x > root.width / 2)
            }
        }
    }
}
