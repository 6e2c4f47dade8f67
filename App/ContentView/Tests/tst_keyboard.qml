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
                model.errorMessage = L.text("error.storage")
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
            tryVerify(() => model.notice !== null)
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
                verify(ringShown(tabTo("file-dialog-cancel")))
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
            tryVerify(() => isBelow(focused(), findChild(view, "page")), 5000, "configure page")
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
                    const top = item.mapToItem(area, 0, 0).y
                    tryVerify(() => top >= 0 && top + item.height <= area.height, 5000, item.objectName + " is scrolled away")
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
            const card = tabTo("quality-128")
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
            tryVerify(() => card.activeFocus)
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
            const button = speed.mapToItem(null, 0, 0)
            const box = menu.background.mapToItem(null, 0, 0)
            tryVerify(() => box.y >= button.y + speed.height || box.y + menu.height <= button.y)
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
            model.errorMessage = L.text("error.storage")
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
                    const top = item.mapToItem(scroller, 0, 0).y
                    tryVerify(() => top >= 0 && top + item.height <= scroller.height, 5000, item.objectName + " is scrolled away")
                }
                keyClick(Qt.Key_Tab)
            } while (focused() !== first && visited.length < 20)
            return visited
        }

        // No text of the page runs past the window's sides.
        function textsInsideTheWindow(area) {
            for (const text of findAll(area, node => node.text !== undefined && node.contentWidth !== undefined && isShown(node))) {
                const left = text.mapToItem(null, 0, 0).x
                const width = Math.max(text.width, text.contentWidth)
                tryVerify(() => left >= -0.5 && left + width <= root.width + 0.5, 5000, text.text + " runs past the window")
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

            model.errorMessage = L.text("error.storage")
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
            model.errorMessage = L.text("error.storage")
            tryVerify(() => isOpen("error-alert"))
            keyClick(Qt.Key_Tab)
            grab("focus-alert", data.theme)
            keyClick(Qt.Key_Escape)
        }
    }
}
