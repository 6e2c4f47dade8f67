import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization

// The home page's recent exports, the history rows and the library sheet,
// with deletion through the confirmation.
Item {
    id: root

    width: 430
    height: 860

    ScreenTestCase {
        name: "Home"

        // The library's list, laid out at its full size.
        function libraryList(count) {
            const list = shownItem("library-list")
            tryCompare(list, "count", count)
            list.forceLayout()
            return list
        }

        function rows(container) {
            return findAll(container, node => node.objectName === "history-item" && isShown(node))
        }

        function titles(list) {
            return list.map(row => findChild(row, "history-item-title").text)
        }

        function test_recentListShowsTheThreeNewest_data() {
            return [{ tag: "none", count: 0 }, { tag: "one", count: 1 }, { tag: "two", count: 2 },
                    { tag: "four", count: 4 }]
        }

        function test_recentListShowsTheThreeNewest(data) {
            openScreen(data.count)
            const shownRows = rows(shownItem("recent-section"))
            tryCompare(shownRows, "length", Math.min(data.count, 3))
            tryCompare(live(() => titles(shownRows)), "value", historyEntries().slice(0, 3).map(entry => FileNames.title(entry.url)))
            tryCompare(live(() => shown("history-all") !== null), "value", data.count > 0)
            tryCompare(live(() => shown("history-empty") !== null), "value", data.count === 0)
            if (data.count > 0) {
                tryCompare(live(() => titles(shownRows)[0]), "value", "Take " + data.count)
                tryCompare(findChild(shownRows[0], "history-item-size"), "text", "MP3 · " + model.size(model.history.at(0).bytes))
            }
            // The list follows the history as it changes.
            harness.addExports(1, "Later")
            tryCompare(live(() => titles(rows(shownItem("recent-section")))[0]), "value", "Later " + (data.count + 1))
            tryVerify(() => shownItem("history-all"))
        }

        function test_rowTitleDropsOnlyTheLastExtension_data() {
            return [
                { tag: "plain", path: "/x/Take (2).mp3", title: "Take (2)", name: "Take (2).mp3" },
                { tag: "dots", path: "/x/a.b.MP3", title: "a.b", name: "a.b.MP3" },
                { tag: "no extension", path: "/x/take", title: "take", name: "take" },
                { tag: "only an extension", path: "/x/.mp3", title: ".mp3", name: ".mp3" },
                { tag: "spaces and accents", path: "/x/Ünï côde.mp3", title: "Ünï côde", name: "Ünï côde.mp3" },
            ]
        }

        function test_rowTitleDropsOnlyTheLastExtension(data) {
            const url = Qt.url("file://" + data.path.split("/").map(encodeURIComponent).join("/"))
            tryCompare(live(() => FileNames.title(url)), "value", data.title)
            tryCompare(live(() => FileNames.fileName(url)), "value", data.name)
        }

        function test_outsideNamesArePlainText() {
            openScreen(0)
            harness.addExports(1, "<b>bold &amp;")
            const title = findChild(rows(shownItem("recent-section"))[0], "history-item-title")
            tryCompare(title, "text", "<b>bold &amp; 1")
            tryCompare(title, "textFormat", Text.PlainText)
        }

        function test_rowOpensTheExport() {
            openScreen(2)
            const second = model.history.at(1).url
            mouseClick(rows(shownItem("recent-section"))[1])
            waitForScreen(ConverterScreen.Result)
            tryCompare(live(() => model.result.url), "value", second)
            tryCompare(shownItem("result-name"), "text", FileNames.title(second))
        }

        function test_rowMenuDeletesExactlyTheConfirmedExport_data() {
            return [
                { tag: "right click", open: "click" },
                { tag: "menu key", open: "menu key" },
                { tag: "press and hold", open: "hold" },
            ]
        }

        function test_rowMenuDeletesExactlyTheConfirmedExport(data) {
            openScreen(3)
            const row = rows(shownItem("recent-section"))[1]
            const chosen = model.history.at(1).url
            if (data.open === "click") {
                mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            } else if (data.open === "menu key") {
                row.forceActiveFocus()
                keyClick(Qt.Key_Menu)
            } else {
                mousePress(row)
                tryVerify(() => shown("history-item-delete") !== null)
                mouseRelease(row)
                // The hold opened the menu instead of the export.
                tryCompare(model, "screen", ConverterScreen.Home)
            }
            click("history-item-delete")
            tryCompare(view.deletion, "url", chosen)
            tryVerify(() => view.confirmingDeletion)
            // The screen's own confirmation, not the library sheet's.
            tryVerify(() => isOpen("delete-confirmation"))
            tryVerify(() => !isOpen("library-delete-confirmation"))
            // The history changes under the open confirmation.
            harness.addExports(1, "Later")
            tryCompare(live(() => model.history.at(2).url), "value", chosen)
            click("confirm-delete")
            tryVerify(() => !harness.fileExists(chosen))
            tryCompare(model.history, "count", 3)
            tryVerify(() => historyEntries().every(entry => entry.url !== chosen))
            tryCompare(view, "deletion", null)
            tryCompare(view, "confirmingDeletion", false)
            tryCompare(live(() => shown("confirm-delete")), "value", null)
        }

        function test_cancelledDeletionKeepsTheExport_data() {
            return [{ tag: "cancel button", press: "alert-cancel" }, { tag: "escape", key: Qt.Key_Escape }]
        }

        function test_cancelledDeletionKeepsTheExport(data) {
            openScreen(2)
            view.deletion = model.history.at(0)
            view.confirmingDeletion = true
            if (data.press)
                click(data.press)
            else
                keyClick(data.key)
            tryCompare(view, "confirmingDeletion", false)
            tryCompare(model.history, "count", 2)
            tryVerify(() => harness.fileExists(model.history.at(0).url))
        }

        function test_confirmationWithoutAnExportOffersOnlyCancel() {
            openScreen(1)
            view.confirmingDeletion = true
            tryVerify(() => shownItem("alert-cancel"))
            tryCompare(live(() => shown("confirm-delete")), "value", null)
            click("alert-cancel")
            tryCompare(model.history, "count", 1)
        }

        function test_librarySheetListsAndDeletes() {
            openScreen(4)
            click("history-all")
            tryVerify(() => view.showLibrary)
            const list = libraryList(4)
            tryCompare(live(() => titles(rows(list))), "value", ["Take 4", "Take 3", "Take 2", "Take 1"])
            const deletes = findAll(list, node => node.objectName === "delete-export" && isShown(node))
            tryCompare(deletes, "length", 4)
            // Each button names the export it removes, and so does the question.
            tryCompare(deletes[2].Accessible, "name", L.text("delete") + " Take 2")
            const chosen = model.history.at(2).url
            mouseClick(deletes[2])
            // Only the sheet's own confirmation shows.
            tryVerify(() => isOpen("library-delete-confirmation"))
            tryVerify(() => !isOpen("delete-confirmation"))
            tryCompare(shownItem("alert-message"), "text", "Take 2")
            click("confirm-delete")
            tryVerify(() => !harness.fileExists(chosen))
            tryCompare(list, "count", 3)
            list.forceLayout()
            tryVerify(() => view.showLibrary)
            tryCompare(live(() => titles(rows(list))), "value", ["Take 4", "Take 3", "Take 1"])
            click("sheet-done")
            tryCompare(view, "showLibrary", false)
            tryCompare(live(() => shown("library-list")), "value", null)
        }

        function test_librarySheetKeepsItsPlaceAfterADelete() {
            openScreen(30)
            click("history-all")
            const list = libraryList(30)
            list.positionViewAtIndex(20, ListView.Beginning)
            const top = list.contentY
            tryVerify(() => top > 0)
            const firstShown = FileNames.title(model.history.at(20).url)
            const chosen = model.history.at(22).url
            mouseClick(findChild(list.itemAtIndex(22), "delete-export"))
            click("confirm-delete")
            tryCompare(list, "count", 29)
            tryVerify(() => !harness.fileExists(chosen))
            // The rows above the deleted one stay where they were.
            tryCompare(list, "contentY", top)
            tryCompare(live(() => FileNames.title(model.history.at(20).url)), "value", firstShown)
            tryCompare(live(() => list.indexAt(list.width / 2, list.contentY + 1)), "value", 20)
        }

        function test_rowInTheSheetClosesItAndOpensTheExport() {
            openScreen(2)
            click("history-all")
            const list = libraryList(2)
            const last = model.history.at(1).url
            mouseClick(rows(list)[1])
            tryCompare(view, "showLibrary", false)
            waitForScreen(ConverterScreen.Result)
            tryCompare(live(() => model.result.url), "value", last)
        }

        function test_deletingTheShownResultInTheSheetReturnsHome() {
            openScreen(2)
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            view.showLibrary = true
            const list = libraryList(2)
            mouseClick(findAll(list, node => node.objectName === "delete-export" && isShown(node))[0])
            click("confirm-delete")
            tryCompare(model, "screen", ConverterScreen.Home)
            tryVerify(() => view.showLibrary)
            tryCompare(list, "count", 1)
        }

        function test_emptyLibrarySheetShowsOnlyItsHint() {
            openScreen(0)
            view.showLibrary = true
            const list = shownItem("library-list")
            tryCompare(list, "count", 0)
            tryVerify(() => list.headerItem.visible)
        }
    }
}
