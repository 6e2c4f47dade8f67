import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.PageTests

// The converter screen driven by keyboard in the smallest window: Enter
// presses, where the focus goes after every change, the page following the
// focus, popups inside the window, and grabs of the focus ring; and the
// bars' texts at the largest text size.
Item {
    id: root

    width: 360
    height: 480

    Component {
        id: ringComponent

        ProgressRing {}
    }

    PageTestCase {
        name: "Keyboard"

        function cleanup() {
            AppLanguageSettings.selection = "system"
            Typography.sizeCategory = Typography.Large
            root.width = 360
            root.height = 480
        }

        function focused() {
            return root.Window.activeFocusItem
        }

        function isBelow(item, ancestor) {
            for (let node = item; node; node = node.parent) {
                if (node === ancestor)
                    return true
            }
            return false
        }

        // Tabs until the item of this name has the focus.
        function tabTo(objectName) {
            for (let i = 0; i < 60; ++i) {
                if (focused() && focused().objectName === objectName)
                    return focused()
                keyClick(Qt.Key_Tab)
            }
            fail("Tab never reached " + objectName)
        }

        function ringShown(item) {
            const ring = findChild(item, "focus-ring")
            return ring !== null && ring.visible
        }

        // The item's rectangle in the window; true when all of it lies inside.
        function insideWindow(item) {
            const p = item.mapToItem(null, 0, 0)
            return p.x >= -0.5 && p.y >= -0.5 && p.x + item.width <= root.width + 0.5
                    && p.y + item.height <= root.height + 0.5
        }

        function configure(clicks) {
            openScreen(2)
            importTake(6, clicks || [2.0, 4.0])
        }

        function test_enterPressesTheFocusedControl_data() {
            const rows = []
            for (const key of [Qt.Key_Return, Qt.Key_Enter]) {
                const name = key === Qt.Key_Return ? "return " : "enter "
                rows.push({ tag: name + "quality card", key: key, control: "quality-192",
                            check: () => model.quality === 192 })
                rows.push({ tag: name + "switch", key: key, control: "noise-reduction",
                            check: () => model.noiseReduction })
                rows.push({ tag: name + "speed menu", key: key, control: "source-speed",
                            check: () => isOpen("speed-menu") })
                rows.push({ tag: name + "back button", key: key, control: "home",
                            check: () => model.screen === ConverterScreen.Home })
            }
            return rows
        }

        function test_enterPressesTheFocusedControl(data) {
            configure([])
            tabTo(data.control)
            keyClick(data.key)
            tryVerify(data.check, 5000, data.control)
        }

        function test_enterPressesAMenuItemAndTheRingShowsOnlyForTheKeyboard() {
            configure([])
            const card = press("quality-320")
            tryVerify(() => card.activeFocus)
            tryVerify(() => !ringShown(card), 5000, "a click shows no ring")
            tabTo("source-speed")
            tryVerify(() => ringShown(focused()))
            keyClick(Qt.Key_Space)
            // The menu opens on the rate in use.
            tryVerify(() => focused() && focused().objectName === "speed-1")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(model, "playbackRate", 1.25)
            tryVerify(() => !isOpen("speed-menu"))
        }

        function focusedName() {
            return focused() ? focused().objectName : ""
        }

        function waitForFocus(objectName) {
            tryVerify(() => focusedName() === objectName, 5000, "the focus is on " + focusedName()
                      + ", not on " + objectName)
        }

        function copiesFolder() {
            return harness.sourcesFolder() + "/Copies"
        }

        function exportPopup() {
            return findChild(shownItem("export"), "export-popup")
        }

        function saveDialog() {
            const saver = findChild(exportPopup(), "export-save-dialog").item
            return saver ? saver.dialog : null
        }

        // The screen a dialog of the table is opened from.
        function setUpFor(dialog) {
            switch (dialog) {
            case "delete":
                openScreen(2)
                break
            case "library delete":
                openScreen(2)
                tabTo("history-all")
                keyClick(Qt.Key_Return)
                waitForFocus("history-item")
                break
            case "delete all":
            case "privacy from home":
                openScreen(2)
                view.showPrivacy = true
                waitForFocus("sheet-done")
                break
            case "rename":
            case "replace":
            case "save dialog":
            case "export":
                openScreen(1)
                PageFixtures.installExportServices(harness.sourcesFolder())
                verify(PageFixtures.makeFolder(copiesFolder() + "/Inner"))
                if (dialog === "replace")
                    verify(PageFixtures.writeFile(copiesFolder() + "/Take 1.mp3", "older"))
                model.openResult(model.history.at(0).url)
                waitForScreen(ConverterScreen.Result)
                break
            case "choose audio":
                openScreen(0)
                verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Inner"))
                verify(PageFixtures.writeFile(harness.sourcesFolder() + "/Inner/deep.wav", "x"))
                findChild(view, "file-importer").folder = harness.sourcesFolder() + "/Inner"
                break
            default:
                openScreen(2)
            }
        }

        // Opens the popup by keyboard from where setUpFor left the screen, or
        // from where the popup's closing gave the focus back.
        function openByKeyboard(popup) {
            switch (popup) {
            case "delete":
            case "context menu":
                tabTo("history-item")
                keyClick(Qt.Key_Menu)
                if (popup === "delete") {
                    waitForFocus("history-item-delete")
                    keyClick(Qt.Key_Return)
                }
                break
            case "library delete":
                tabTo("delete-export")
                keyClick(Qt.Key_Return)
                break
            case "delete all":
                tabTo("delete-local-audio")
                keyClick(Qt.Key_Return)
                break
            case "rename":
                tabTo("rename-export")
                keyClick(Qt.Key_Return)
                break
            case "export":
            case "replace":
            case "save dialog":
                if (!exportPopup().opened) {
                    tabTo("export")
                    keyClick(Qt.Key_Return)
                    waitForFocus("export-save-copy")
                }
                if (popup === "export")
                    break
                tabTo("export-save-copy")
                keyClick(Qt.Key_Return)
                waitForFocus("file-dialog-name")
                // Into the test's folder, where the name is taken or free.
                saveDialog().openFolder(copiesFolder())
                if (popup === "replace") {
                    keyClick(Qt.Key_Return)
                    // Once the copy has found the name taken.
                    waitForFocus("export-keep")
                }
                break
            case "choose audio":
                tabTo("import")
                keyClick(Qt.Key_Return)
                break
            case "error":
                model.showErrorText(L.text("error.storage"))
                break
            case "privacy from home":
                view.showPrivacy = true
                break
            case "privacy from settings":
                if (!isOpen("settings-sheet")) {
                    tabTo("settings")
                    keyClick(Qt.Key_Return)
                }
                tabTo("privacy-support")
                keyClick(Qt.Key_Return)
                break
            default:
                tabTo(popup === "library" ? "history-all" : popup === "import help" ? "import-help" : "settings")
                keyClick(Qt.Key_Return)
            }
        }

        // What the dialog's answer did, in the words of the table.
        function outcome(dialog) {
            switch (dialog) {
            case "delete":
            case "library delete":
                return { deleted: model.history.count < 2 }
            case "delete all":
                return { deleted: model.history.count === 0 }
            case "rename":
                return { renamed: FileNames.title(model.result.url) === "Interview" }
            case "replace": {
                const presenter = exportPopup().presenter
                return { replaced: PageFixtures.fileContent(copiesFolder() + "/Take 1.mp3").byteLength > 5,
                         asking: String(presenter.replaceTarget) !== "", copying: presenter.working }
            }
            case "save dialog":
            case "choose audio": {
                // The importer drops its dialog once it has closed.
                const dialogItem = dialog === "save dialog" ? saveDialog() : findChild(view, "file-importer").dialog
                const folder = dialogItem ? String(dialogItem.folder) : "/Inner"
                return {
                    open: dialogItem !== null && dialogItem.opened,
                    folder: folder.endsWith("/Copies") || folder.endsWith("/Inner") ? "started" : "parent",
                    saved: PageFixtures.folderNames(copiesFolder()).includes("Take 1.mp3")
                           || PageFixtures.folderNames(harness.sourcesFolder()).includes("Take 1.mp3"),
                    imported: dialog === "choose audio" && (model.isImporting || model.screen !== ConverterScreen.Home),
                }
            }
            }
            fail("no outcome for " + dialog)
        }

        // Return and Space press the focused button of every dialog; Return
        // takes the dialog's default only where no button has the focus.
        function test_keysDoWhatTheFocusedButtonSays_data() {
            const kept = { deleted: false }
            const gone = { deleted: true }
            const stays = { open: true, folder: "parent", saved: false, imported: false }
            const closes = { open: false, folder: "started", saved: false, imported: false }
            return [
                { tag: "delete: return on delete", dialog: "delete", button: "confirm-delete", key: Qt.Key_Return, expect: gone },
                { tag: "delete: space on delete", dialog: "delete", button: "confirm-delete", key: Qt.Key_Space, expect: gone },
                { tag: "delete: return on cancel", dialog: "delete", button: "alert-cancel", key: Qt.Key_Return, expect: kept },
                { tag: "delete: enter on cancel", dialog: "delete", button: "alert-cancel", key: Qt.Key_Enter, expect: kept },
                { tag: "library delete: return on delete", dialog: "library delete", button: "confirm-delete",
                  key: Qt.Key_Return, expect: gone },
                { tag: "library delete: return on cancel", dialog: "library delete", button: "alert-cancel",
                  key: Qt.Key_Return, expect: kept },
                { tag: "delete all: return on delete", dialog: "delete all", button: "delete-local-audio-confirm",
                  key: Qt.Key_Return, expect: gone },
                { tag: "delete all: return on cancel", dialog: "delete all", button: "delete-local-audio-cancel",
                  key: Qt.Key_Return, expect: kept },
                { tag: "rename: return in the field", dialog: "rename", button: "", key: Qt.Key_Return,
                  expect: { renamed: true } },
                { tag: "rename: return on save", dialog: "rename", button: "rename-save", key: Qt.Key_Return,
                  expect: { renamed: true } },
                { tag: "rename: return on cancel", dialog: "rename", button: "rename-cancel", key: Qt.Key_Return,
                  expect: { renamed: false } },
                { tag: "rename: space on cancel", dialog: "rename", button: "rename-cancel", key: Qt.Key_Space,
                  expect: { renamed: false } },
                { tag: "replace: return on replace", dialog: "replace", button: "export-replace", key: Qt.Key_Return,
                  expect: { replaced: true, asking: false, copying: false } },
                { tag: "replace: return on cancel", dialog: "replace", button: "export-keep", key: Qt.Key_Return,
                  expect: { replaced: false, asking: false, copying: false } },
                { tag: "replace: space on cancel", dialog: "replace", button: "export-keep", key: Qt.Key_Space,
                  expect: { replaced: false, asking: false, copying: false } },
                { tag: "save a copy: return on parent folder", dialog: "save dialog", button: "file-dialog-parent",
                  key: Qt.Key_Return, expect: stays },
                { tag: "save a copy: space on parent folder", dialog: "save dialog", button: "file-dialog-parent",
                  key: Qt.Key_Space, expect: stays },
                { tag: "save a copy: return on cancel", dialog: "save dialog", button: "file-dialog-cancel",
                  key: Qt.Key_Return, expect: closes },
                { tag: "save a copy: return on save", dialog: "save dialog", button: "file-dialog-accept",
                  key: Qt.Key_Return, expect: { open: false, folder: "started", saved: true, imported: false } },
                { tag: "choose audio: return on parent folder", dialog: "choose audio", button: "file-dialog-parent",
                  key: Qt.Key_Return, expect: stays },
                { tag: "choose audio: return on cancel", dialog: "choose audio", button: "file-dialog-cancel",
                  key: Qt.Key_Return, expect: closes },
            ]
        }

        function test_keysDoWhatTheFocusedButtonSays(data) {
            setUpFor(data.dialog)
            openByKeyboard(data.dialog)
            if (data.dialog === "rename") {
                waitForFocus("export-name-field")
                keyClick(Qt.Key_Backspace)
                for (const character of "Interview")
                    keyClick(character)
            }
            if (data.button !== "")
                tabTo(data.button)
            keyClick(data.key)
            const expected = JSON.stringify(data.expect)
            tryVerify(() => JSON.stringify(outcome(data.dialog)) === expected, 10000,
                      JSON.stringify(outcome(data.dialog)))
            compare(JSON.stringify(outcome(data.dialog)), expected)
        }

        // Every popup opens on its first control, a destructive question on
        // its Cancel; also when it opens again after the focus moved on in it.
        // Around that control a screen reader finds the popup's name once.
        function test_popupsOpenOnTheirFirstControl_data() {
            return [
                { tag: "settings", popup: "settings", start: "language-settings" },
                { tag: "library", popup: "library", start: "history-item" },
                { tag: "import help", popup: "import help", start: "sheet-done" },
                { tag: "privacy from home", popup: "privacy from home", start: "sheet-done" },
                { tag: "privacy from settings", popup: "privacy from settings", start: "email-feedback" },
                { tag: "context menu", popup: "context menu", start: "history-item-delete" },
                { tag: "delete", popup: "delete", start: "alert-cancel" },
                { tag: "library delete", popup: "library delete", start: "alert-cancel" },
                { tag: "delete all", popup: "delete all", start: "delete-local-audio-cancel" },
                { tag: "rename", popup: "rename", start: "export-name-field" },
                { tag: "error", popup: "error", start: "error-ok" },
                { tag: "export", popup: "export", start: "export-save-copy" },
                { tag: "save a copy", popup: "save dialog", start: "file-dialog-name" },
                { tag: "replace", popup: "replace", start: "export-keep" },
                { tag: "choose audio", popup: "choose audio", start: "file-dialog-list" },
            ]
        }

        // The popup's own item around the focused control.
        function popupItemOf(item) {
            for (let node = item; node; node = node.parent) {
                if (String(node).startsWith("QQuickPopupItem"))
                    return node
            }
            return null
        }

        function test_popupsOpenOnTheirFirstControl(data) {
            setUpFor(data.popup)
            for (const opening of ["first", "later"]) {
                openByKeyboard(data.popup)
                waitForFocus(data.start)
                if (!["error", "privacy from home", "choose audio"].includes(data.popup))
                    verify(ringShown(focused()), opening + " opening shows no ring")
                const popupItem = popupItemOf(focused())
                verify(popupItem, opening + " opening")
                // A screen reader meets one named dialog around the control,
                // and a panel in it only on a page pushed over the sheet's
                // first (a panel there would read the dialog's texts again).
                const ancestors = harness.accessibleAncestors(focused())
                const dialogs = ancestors.filter(node => [Accessible.Dialog, Accessible.AlertMessage,
                                                          Accessible.PopupMenu].includes(node.role))
                compare(dialogs.length, 1, JSON.stringify(ancestors))
                verify(dialogs[0].name !== "", "an unnamed dialog")
                compare(ancestors.filter(node => node.role === Accessible.Pane).length,
                        data.popup === "privacy from settings" ? 1 : 0, JSON.stringify(ancestors))
                // Somewhere else in it before it closes.
                keyClick(Qt.Key_Tab)
                keyClick(Qt.Key_Escape)
                if (data.popup === "privacy from settings")
                    waitForFocus("privacy-support")
                else
                    tryVerify(() => !popupItem.visible, 5000, opening + ": the popup is still open")
            }
        }

        function test_focusReturnsToTheOpenerWhenAPopupCloses_data() {
            return [
                { tag: "settings sheet", opener: "settings", popup: "settings-sheet", open: Qt.Key_Return },
                { tag: "library sheet", opener: "history-all", popup: "library-sheet", open: Qt.Key_Return },
                { tag: "context menu", opener: "history-item", menu: true, open: Qt.Key_Menu },
                { tag: "delete confirmation", opener: "history-item", popup: "delete-confirmation",
                  open: Qt.Key_Menu, then: Qt.Key_Return },
                { tag: "error alert", opener: "import", popup: "error-alert" },
            ]
        }

        function test_focusReturnsToTheOpenerWhenAPopupCloses(data) {
            openScreen(2)
            const opener = tabTo(data.opener)
            if (data.open)
                keyClick(data.open)
            else
                model.showErrorText(L.text("error.storage"))
            if (data.then)
                keyClick(data.then)
            const popup = data.menu ? findChild(opener, "context-menu") : findChild(view, data.popup)
            tryCompare(popup, "opened", true)
            tryVerify(() => !isBelow(focused(), view) || isBelow(focused(), popup.contentItem.parent))
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            tryCompare(live(() => focused()), "value", opener)
            tryVerify(() => ringShown(opener))
        }

        function test_focusReturnsFromTheSpeedMenuAndTheExportPopup() {
            configure([])
            const speed = tabTo("source-speed")
            keyClick(Qt.Key_Return)
            tryVerify(() => isOpen("speed-menu"))
            keyClick(Qt.Key_Escape)
            tryCompare(live(() => focused()), "value", speed)

            verify(harness.holdConversion())
            tryVerify(() => model.notice.isPresent)
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
            const exportButton = shownItem("export")
            tryCompare(root.Window, "activeFocusItem", exportButton)
            keyClick(Qt.Key_Return)
            const popup = findChild(exportButton, "export-popup")
            tryCompare(popup, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
            tryCompare(live(() => focused()), "value", exportButton)
        }

        function test_focusReturnsToTheOpenerOfTheImporter_data() {
            return [{ tag: "escape", escape: true }, { tag: "cancel button", escape: false }]
        }

        function test_focusReturnsToTheOpenerOfTheImporter(data) {
            openScreen(0)
            const choose = tabTo("import")
            keyClick(Qt.Key_Return)
            const importer = findChild(view, "file-importer")
            tryVerify(() => importer.dialog && importer.dialog.opened)
            if (data.escape) {
                keyClick(Qt.Key_Escape)
            } else {
                const cancel = tabTo("file-dialog-cancel")
                tryVerify(() => ringShown(cancel))
                keyClick(Qt.Key_Return)
            }
            tryCompare(view, "showImporter", false)
            tryCompare(live(() => focused()), "value", choose)
            tryVerify(() => ringShown(choose))
        }

        // Cancelled, the save dialog gives the focus back to its opener in the
        // export popup; once a copy is saved, the popup closes and gives it
        // back to the page's Export button.
        function test_focusReturnsToTheOpenerOfTheSaveDialog() {
            openScreen(1)
            PageFixtures.installExportServices(harness.sourcesFolder())
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            const exportButton = tabTo("export")
            keyClick(Qt.Key_Return)
            const popup = findChild(exportButton, "export-popup")
            tryCompare(popup, "opened", true)
            const saveCopy = tabTo("export-save-copy")
            keyClick(Qt.Key_Return)
            const saver = findChild(popup, "export-save-dialog")
            tryVerify(() => saver.item !== null && saver.item.showing)
            const dialog = saver.item.dialog
            tryCompare(dialog, "opened", true)
            keyClick(Qt.Key_Escape)
            tryCompare(dialog, "visible", false)
            tryVerify(() => popup.opened)
            tryCompare(live(() => focused()), "value", saveCopy)
            tryVerify(() => ringShown(saveCopy))
            keyClick(Qt.Key_Return)
            tryCompare(dialog, "opened", true)
            tryVerify(() => ringShown(shownItem("file-dialog-name")))
            // Into the test's own folder rather than the user's music.
            dialog.openFolder(harness.sourcesFolder())
            keyClick(Qt.Key_Return)
            tryCompare(popup, "visible", false)
            tryCompare(live(() => focused()), "value", exportButton)
            tryVerify(() => ringShown(exportButton))
        }

        function test_eachNewPageFocusesItsFirstControl() {
            openScreen(1)
            tryCompare(root.Window, "activeFocusItem", shownItem("import"))
            importTake(4, [])
            // The configure page's first control is the way back, before its card.
            tryCompare(root.Window, "activeFocusItem", shownItem("home"))
            tabTo("convert")
            verify(harness.holdConversion())
            tryCompare(root.Window, "activeFocusItem", shownItem("cancel-conversion"))
            tryVerify(() => ringShown(focused()), 5000, "the conversion was started from the keyboard")
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
            tryCompare(root.Window, "activeFocusItem", shownItem("export"))
            tabTo("home")
            keyClick(Qt.Key_Return)
            waitForScreen(ConverterScreen.Home)
            tryCompare(root.Window, "activeFocusItem", shownItem("import"))
            tryVerify(() => ringShown(focused()))
        }

        function test_settingsPagesFocusTheirFirstControlAndGiveItBack() {
            openScreen(0)
            tabTo("settings")
            keyClick(Qt.Key_Return)
            tryVerify(() => isOpen("settings-sheet"))
            const row = tabTo("language-settings")
            keyClick(Qt.Key_Return)
            tryVerify(() => focused() && focused().objectName === "language-search")
            tabTo("settings-back")
            keyClick(Qt.Key_Return)
            tryCompare(live(() => focused()), "value", row)
            tryVerify(() => ringShown(row))
            // Esc goes back one page at a time, then closes the sheet.
            keyClick(Qt.Key_Return)
            waitForFocus("language-search")
            keyClick(Qt.Key_Escape)
            tryCompare(findChild(view, "settings-view"), "depth", 1)
            tryCompare(live(() => focused()), "value", row)
            tryVerify(() => isOpen("settings-sheet"))
            keyClick(Qt.Key_Escape)
            tryVerify(() => !isOpen("settings-sheet"))
            compare(focusedName(), "settings")
        }

        // Arrow keys move through a group (the quality cards choose as they
        // go, the language rows do not) and never scroll the page under it.
        function test_arrowKeysMoveThroughTheQualityCards() {
            configure([])
            const area = findChild(view, "page-area")
            tabTo("quality-128")
            for (const step of [{ key: Qt.Key_Down, card: "quality-192" }, { key: Qt.Key_Down, card: "quality-320" },
                                { key: Qt.Key_Down, card: "quality-320" }, { key: Qt.Key_Up, card: "quality-192" },
                                { key: Qt.Key_Left, card: "quality-128" }, { key: Qt.Key_Up, card: "quality-96" },
                                { key: Qt.Key_Up, card: "quality-96" }, { key: Qt.Key_Right, card: "quality-128" }]) {
                const before = area.contentY
                const moves = focusedName() !== step.card
                keyClick(step.key)
                waitForFocus(step.card)
                tryCompare(model, "quality", Number(step.card.split("-")[1]))
                tryVerify(() => ringShown(focused()))
                // At either end the key changes nothing, the page included;
                // otherwise the page shows the card moved to.
                if (!moves)
                    compare(area.contentY, before)
                const card = focused()
                tryVerify(() => {
                    const top = card.mapToItem(area, 0, 0).y
                    return top >= 0 && top + card.height <= area.height
                }, 5000, step.card + " is scrolled away")
            }
        }

        function test_arrowKeysMoveThroughTheLanguagesWithoutChoosing() {
            openScreen(0)
            tabTo("settings")
            keyClick(Qt.Key_Return)
            tabTo("language-settings")
            keyClick(Qt.Key_Return)
            waitForFocus("language-search")
            const page = findChild(view, "language-list")
            keyClick(Qt.Key_Down)
            waitForFocus("language-system")
            const system = focused()
            keyClick(Qt.Key_Down)
            tryVerify(() => focused() !== system)
            const second = focused()
            keyClick(Qt.Key_Down)
            tryVerify(() => focused() !== second)
            const third = focused()
            verify(third.objectName.startsWith("language-") && third.objectName !== "language-system")
            compare(AppLanguageSettings.selection, "system")
            tryVerify(() => {
                const top = third.mapToItem(page, 0, 0).y
                return top >= 0 && top + third.height <= page.height
            }, 5000, "the row is scrolled away")
            keyClick(Qt.Key_Up)
            tryCompare(live(() => focused()), "value", second)
            keyClick(Qt.Key_Up)
            waitForFocus("language-system")
            keyClick(Qt.Key_Up)
            waitForFocus("language-search")
            compare(AppLanguageSettings.selection, "system")
        }

        // With nothing left in the library sheet the focus is on its Done.
        function test_deletingTheLastExportInTheLibraryFocusesDone() {
            openScreen(1)
            tabTo("history-all")
            keyClick(Qt.Key_Return)
            tabTo("delete-export")
            keyClick(Qt.Key_Return)
            waitForFocus("alert-cancel")
            tabTo("confirm-delete")
            keyClick(Qt.Key_Return)
            tryCompare(model.history, "count", 0)
            waitForFocus("sheet-done")
            verify(isShown(focused()))
            verify(ringShown(focused()))
        }

        // At twice the text size in a 400 × 700 window: Choose audio is in
        // view whenever the page starts on it, and the settings' language row
        // keeps its label whole.
        function test_largeTextKeepsTheStartInViewAndLabelsWhole() {
            root.width = 400
            root.height = 700
            // The size nearest twice the default (a desktop text scale of 2).
            Typography.sizeCategory = Typography.Accessibility2
            openScreen(0)
            const area = findChild(view, "page-area")
            const inView = item => {
                const top = item.mapToItem(area, 0, 0).y
                return top >= 0 && top + item.height <= area.height
            }
            tryCompare(root.Window, "activeFocusItem", shownItem("import"))
            tryVerify(() => inView(shownItem("import")), 5000, "at start")
            importTake(2, [])
            waitForFocus("home")
            keyClick(Qt.Key_Return)
            waitForScreen(ConverterScreen.Home)
            tryCompare(root.Window, "activeFocusItem", shownItem("import"))
            tryVerify(() => inView(shownItem("import")), 5000, "after Back")
            grab("large-text-home", "studio")

            tabTo("settings")
            keyClick(Qt.Key_Return)
            waitForFocus("language-settings")
            const row = focused()
            const label = findAll(row, node => node.text === L.text("settings.language") && node.lineCount !== undefined)[0]
            compare(label.lineCount, 1)
            const value = findChild(row, "card-value")
            const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", root)
            metrics.font = value.font
            for (const word of value.text.split(" ")) {
                metrics.text = word
                verify(metrics.advanceWidth <= value.width + 0.5, word + " breaks")
            }
            grab("large-text-settings", "studio")
            keyClick(Qt.Key_Escape)
        }

        function test_tabKeepsTheFocusedControlInView() {
            configure()
            analyse()
            const area = findChild(view, "page-area")
            const first = tabTo("home")
            const visited = []
            do {
                keyClick(Qt.Key_Tab)
                const item = focused()
                visited.push(item.objectName)
                tryVerify(() => insideWindow(item), 5000, item.objectName + " lies outside the window")
                if (isBelow(item, area)) {
                    tryVerify(() => {
                        const top = item.mapToItem(area, 0, 0).y
                        return top >= 0 && top + item.height <= area.height
                    }, 5000, item.objectName + " is scrolled away")
                }
                tryVerify(() => ringShown(item), 5000, item.objectName + " shows no ring")
            } while (focused() !== first && visited.length < 60)
            for (const name of ["noise-reduction", "repair-original", "repair-preview", "repair-next", "convert"])
                tryVerify(() => visited.includes(name), 5000, name + " was not reached")
            // And back up with Shift+Tab.
            for (let i = 0; i < 4; ++i) {
                keyClick(Qt.Key_Backtab)
                tryVerify(() => insideWindow(focused()), 5000, focused().objectName)
            }
        }

        function test_pageKeysScrollWhereTheFocusLeavesThem() {
            configure()
            const area = findChild(view, "page-area")
            // A switch, outside any group that gives the arrows its own meaning.
            const control = tabTo("noise-reduction")
            const start = area.contentY
            keyClick(Qt.Key_End)
            tryVerify(() => area.contentY > start)
            tryVerify(() => Math.abs(area.contentY - (area.contentHeight - area.height)) <= 0.00001)
            keyClick(Qt.Key_Home)
            tryCompare(area, "contentY", 0)
            keyClick(Qt.Key_PageDown)
            tryVerify(() => area.contentY > area.height / 2)
            keyClick(Qt.Key_Up)
            tryVerify(() => area.contentY < area.height)
            tryVerify(() => control.activeFocus)
            // The scroll bar shows and can be dragged.
            const bar = findChild(view, "page-scroll-bar")
            tryVerify(() => bar.visible && bar.width > 0)
            mouseDrag(bar, bar.width / 2, 10, 0, 120)
            tryVerify(() => area.contentY > 0)
        }

        function test_popupsStayInsideTheWindow_data() {
            return [
                { tag: "speed menu low on the page", at: "bottom" },
                { tag: "speed menu high on the page", at: "top" },
            ]
        }

        function test_popupsStayInsideTheWindow(data) {
            configure([])
            const area = findChild(view, "page-area")
            const speed = shownItem("source-speed")
            const top = speed.mapToItem(area.contentItem, 0, 0).y
            area.contentY = data.at === "bottom" ? Math.max(0, top + speed.height - area.height + 4) : Math.max(0, top - 4)
            mouseClick(speed)
            const menu = findChild(view, "speed-menu")
            tryCompare(menu, "opened", true)
            tryVerify(() => insideWindow(menu.background), 5000, "speed menu")
            // Still reachable: it does not cover its own button.
            tryVerify(() => {
                const button = speed.mapToItem(null, 0, 0)
                const box = menu.background.mapToItem(null, 0, 0)
                return box.y >= button.y + speed.height || box.y + menu.height <= button.y
            })
            keyClick(Qt.Key_Escape)
        }

        function test_otherPopupsStayInsideTheWindow() {
            openScreen(3)
            const row = tabTo("history-item")
            keyClick(Qt.Key_Menu)
            const menu = findChild(row, "context-menu")
            tryCompare(menu, "opened", true)
            tryVerify(() => insideWindow(menu.background), 5000, "context menu")
            keyClick(Qt.Key_Escape)
            model.showErrorText(L.text("error.storage"))
            const alert = findChild(view, "error-alert")
            tryCompare(alert, "opened", true)
            tryVerify(() => insideWindow(alert.background), 5000, "alert")
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            view.showLibrary = true
            const sheet = findChild(view, "library-sheet")
            tryCompare(sheet, "opened", true)
            tryVerify(() => insideWindow(sheet.background), 5000, "sheet")
        }

        function test_barTextsStopGrowing() {
            Typography.sizeCategory = Typography.Accessibility5
            openScreen(0)
            // The top bar stops at the largest size before the accessibility sizes.
            tryCompare(live(() => shownItem("app-name").font.pixelSize), "value", 23)
            importTake(2, [])
            tryCompare(live(() => shownItem("page-title").font.pixelSize), "value", Math.round(15 * 23 / 17))
            // The bottom bar stops at the first accessibility size, and the
            // convert button shows its whole text.
            const convert = shownItem("convert")
            tryCompare(live(() => convert.font.pixelSize), "value", 28)
            const label = findAll(convert.contentItem, node => node.text === L.text("convert.button"))[0]
            tryVerify(() => label.implicitWidth <= label.width || label.lineCount > 1)
            tryVerify(() => !label.truncated)
        }

        function test_largestText_data() {
            return test_grabs_data()
        }

        // Tabs through the open popup until the focus comes back round; each
        // control it reaches must be in the window and not scrolled away.
        function tabThroughPopup(popup) {
            const first = focused()
            const visited = []
            do {
                const item = focused()
                visited.push(item.objectName)
                tryVerify(() => insideWindow(item), 5000, item.objectName + " lies outside the window")
                const scroller = findChild(popup.contentItem, "popup-scroller")
                if (scroller && isBelow(item, scroller)) {
                    tryVerify(() => {
                        const top = item.mapToItem(scroller, 0, 0).y
                        return top >= 0 && top + item.height <= scroller.height
                    }, 5000, item.objectName + " is scrolled away")
                }
                keyClick(Qt.Key_Tab)
            } while (focused() !== first && visited.length < 20)
            return visited
        }

        // No text of the page runs past the window's sides.
        function textsInsideTheWindow(area) {
            for (const text of findAll(area, node => node.text !== undefined && node.contentWidth !== undefined && isShown(node))) {
                tryVerify(() => {
                    const left = text.mapToItem(null, 0, 0).x
                    return left >= -0.5 && left + Math.max(text.width, text.contentWidth) <= root.width + 0.5
                }, 5000, text.text + " runs past the window")
            }
        }

        // The largest text in the smallest window: headings wrap between
        // words and leave their page room, and an alert or the export popup
        // taller than the window scrolls to each of its buttons.
        function test_largestText(data) {
            AppLanguageSettings.selection = data.language
            Typography.sizeCategory = Typography.Accessibility5
            openScreen(1, data.theme)
            const area = findChild(view, "page-area")
            const homeTitle = findAll(area, node => node.text === L.text("home.title"))[0]
            const metrics = createTemporaryQmlObject("import QtQuick; TextMetrics {}", root)
            metrics.font = homeTitle.font
            for (const word of homeTitle.text.split(" ")) {
                metrics.text = word
                tryVerify(() => metrics.advanceWidth <= homeTitle.width, 5000, word + " breaks")
            }
            textsInsideTheWindow(area)
            grab("largest-text-home", data.theme)

            importTake(2, [])
            const title = findAll(area, node => node.text === L.text("configure.title"))[0]
            tryVerify(() => title.mapToItem(area, 0, 0).y + title.height <= area.height, 5000, "the title runs under the bottom bar")
            textsInsideTheWindow(area)
            grab("largest-text-configure", data.theme)

            model.showErrorText(L.text("error.storage"))
            const alert = findChild(view, "error-alert")
            tryCompare(alert, "opened", true)
            tryVerify(() => insideWindow(alert.background), 5000, "alert")
            // Its layout settles on the first frame.
            waitForRendering(alert.contentItem)
            tabThroughPopup(alert)
            grab("largest-text-alert", data.theme)
            keyClick(Qt.Key_Escape)
            tryCompare(alert, "visible", false)

            PageFixtures.installExportServices(harness.sourcesFolder())
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            const exportButton = tabTo("export")
            keyClick(Qt.Key_Return)
            const popup = findChild(exportButton, "export-popup")
            tryCompare(popup, "opened", true)
            tryVerify(() => insideWindow(popup.background), 5000, "export popup")
            waitForRendering(popup.contentItem)
            const visited = tabThroughPopup(popup)
            for (const name of ["export-save-copy", "export-open-with", "export-copy-file", "export-show-in-folder",
                                "export-close"])
                tryVerify(() => visited.includes(name), 5000, name + " was not reached")
            tabTo("export-close")
            grab("largest-text-export", data.theme)
            keyClick(Qt.Key_Escape)
            tryCompare(popup, "visible", false)
        }

        function test_percentDigitsHaveEqualWidths() {
            // "11%" and "88%" differ only in digits, of very different widths in Inter.
            const widths = []
            for (const share of [0.11, 0.88]) {
                const ring = createTemporaryObject(ringComponent, root, { progress: share })
                const percent = findChild(ring, "progress-percent")
                tryCompare(percent, "text", ring.percent)
                widths.push(percent.width)
            }
            tryCompare(live(() => widths[0]), "value", widths[1])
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
            openScreen(2, data.theme)
            tabTo("import")
            grab("focus-home", data.theme)
            tabTo("history-item")
            grab("focus-home-row", data.theme)
            keyClick(Qt.Key_Menu)
            grab("focus-context-menu", data.theme)
            keyClick(Qt.Key_Escape)
            tabTo("settings")
            keyClick(Qt.Key_Return)
            tryVerify(() => isOpen("settings-sheet"))
            tabTo("theme-studio")
            grab("focus-settings", data.theme)
            keyClick(Qt.Key_Escape)
            importTake(6, [2.0, 4.0])
            analyse()
            tabTo("quality-128")
            grab("focus-configure-card", data.theme)
            tabTo("noise-reduction")
            grab("focus-configure-switch", data.theme)
            tabTo("repair-preview")
            grab("focus-configure-repair", data.theme)
            tabTo("source-speed")
            keyClick(Qt.Key_Return)
            tryVerify(() => isOpen("speed-menu"))
            grab("focus-speed-menu", data.theme)
            keyClick(Qt.Key_Escape)
            tabTo("convert")
            grab("focus-convert", data.theme)
            verify(harness.holdConversion())
            tryCompare(root.Window, "activeFocusItem", shownItem("cancel-conversion"))
            grab("focus-converting", data.theme)
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
            tryCompare(root.Window, "activeFocusItem", shownItem("export"))
            grab("focus-result", data.theme)
            model.showErrorText(L.text("error.storage"))
            tryVerify(() => isOpen("error-alert"))
            keyClick(Qt.Key_Tab)
            grab("focus-alert", data.theme)
            keyClick(Qt.Key_Escape)
        }
    }
}
