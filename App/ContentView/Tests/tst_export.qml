import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.PageTests

// The result page's export button with a real MP3: the popup's actions, the
// refused overwrite, the one completion per popup, and the review check that
// follows a completed export.
Item {
    id: root

    width: 430
    height: 860

    PageTestCase {
        id: exportCase

        name: "ExportPopup"

        property url target
        property var button: null
        property var popup: null

        function init() {
            root.width = 430
            AppLanguageSettings.selection = "system"
            PageFixtures.installExportServices(harness.sourcesFolder())
        }

        // An export from the history on the result page, its button and popup.
        function openResultPage(theme) {
            openScreen(1, theme)
            PageFixtures.installExportServices(harness.sourcesFolder())
            // The services were installed before the model's folders existed;
            // a result page made now takes the ones installed last.
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            button = shownItem("export")
            popup = findChild(button, "export-popup")
            tryVerify(() => popup)
            target = harness.sourcesFolder() + "/Copies/take.mp3"
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Copies"))
        }

        function openPopup() {
            click("export")
            tryVerify(() => button.showShare)
            tryCompare(popup, "opened", true)
        }

        function dialogRow(name) {
            let rows = []
            tryVerify(() => {
                rows = findAll(shownItem("file-dialog-list"),
                               node => node.objectName === "file-dialog-item" && node.name === name && isShown(node))
                return rows.length === 1
            }, 5000, name)
            return rows[0]
        }

        // Opens the save dialog and returns the in-app dialog in it.
        function openSaveDialog() {
            click("export-save-copy")
            const saver = findChild(popup, "export-save-dialog").item
            tryVerify(() => saver !== null && saver.showing)
            tryCompare(saver.dialog, "opened", true)
            return saver.dialog
        }

        // The save dialog answered as a user would: from the sources folder
        // into the target's folder with a click, the name typed over when it
        // differs from the proposed one, then Enter. `beforeSaving` runs just
        // before that.
        function saveThroughTheDialog(beforeSaving) {
            const dialog = openSaveDialog()
            const field = shownItem("file-dialog-name")
            tryCompare(field, "text", "Take 1.mp3")
            tryVerify(() => field.activeFocus)
            dialog.openFolder(harness.sourcesFolder())
            const parts = target.toString().split("/")
            mouseClick(dialogRow(parts[parts.length - 2]))
            tryCompare(live(() => dialog.folder.toString()), "value", parts.slice(0, -1).join("/"))
            // The proposed name survives the move, and so does Enter.
            tryCompare(field, "text", "Take 1.mp3")
            tryVerify(() => shownItem("file-dialog-accept").enabled)
            const name = parts[parts.length - 1]
            if (name !== field.text) {
                field.selectAll()
                keyClick(Qt.Key_Delete)
                for (const character of name)
                    keyClick(character)
                tryCompare(field, "text", name)
            }
            if (beforeSaving)
                beforeSaving()
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
        }

        function test_savesIntoAnotherFolderUnderTheProposedName() {
            openResultPage()
            target = harness.sourcesFolder() + "/Copies/Take 1.mp3"
            openPopup()
            saveThroughTheDialog()
            tryCompare(popup, "opened", false)
            tryCompare(live(() => PageFixtures.folderNames(harness.sourcesFolder() + "/Copies")), "value", ["Take 1.mp3"])
            tryCompare(live(() => PageFixtures.fileContent(target)), "value", PageFixtures.fileContent(model.result.url))
            tryCompare(button, "reviewCandidate", 1)
            // The next copy starts in the folder chosen last.
            openPopup()
            const dialog = openSaveDialog()
            tryCompare(live(() => dialog.folder.toString()), "value", harness.sourcesFolder() + "/Copies")
            // An existing file is listed; picking it names it.
            mouseClick(dialogRow("Take 1.mp3"))
            tryCompare(shownItem("file-dialog-name"), "text", "Take 1.mp3")
            click("file-dialog-cancel")
            tryVerify(() => !dialog.visible)
            tryVerify(() => popup.opened, 5000, "cancelling the dialog leaves the popup")
        }

        // The proposed name can be read in the field at the narrowest width.
        function test_nameFieldShowsTheWholeProposedName() {
            root.width = 360
            openResultPage()
            openPopup()
            openSaveDialog()
            const field = shownItem("file-dialog-name")
            tryCompare(field, "text", "Take 1.mp3")
            tryVerify(() => field.contentWidth <= field.width - field.leftPadding - field.rightPadding, 5000,
                      field.contentWidth + " in " + field.width)
            click("file-dialog-cancel")
            root.width = 430
        }

        function test_grabsAtTheNarrowestWidth_data() {
            const rows = []
            for (const theme of ["studio", "midnight"]) {
                for (const language of ["system", "ar"])
                    rows.push({ tag: theme + " " + language, theme: theme, language: language })
            }
            return rows
        }

        function test_grabsAtTheNarrowestWidth(data) {
            root.width = 360
            AppLanguageSettings.selection = data.language
            openResultPage(data.theme)
            verify(PageFixtures.writeFile(harness.sourcesFolder() + "/Copies/Take 1.mp3", "older"))
            openPopup()
            const dialog = openSaveDialog()
            dialog.openFolder(harness.sourcesFolder() + "/Copies")
            grab("save-copy-dialog", data.theme)
            keyClick(Qt.Key_Return)
            tryVerify(() => !dialog.visible)
            tryVerify(() => findChild(popup, "export-replace-question").visible)
            grab("save-copy-replace", data.theme)
            click("export-keep")
            AppLanguageSettings.selection = "system"
            root.width = 430
        }

        function test_savesACopyAndCountsTheExport() {
            openResultPage()
            openPopup()
            tryCompare(shownItem("export-file-name"), "text", "Take 1.mp3")
            saveThroughTheDialog()
            tryCompare(popup, "opened", false)
            tryCompare(live(() => PageFixtures.fileContent(target)), "value", PageFixtures.fileContent(model.result.url))
            tryCompare(live(() => PageFixtures.folderNames(harness.sourcesFolder() + "/Copies")), "value", ["take.mp3"])
            tryVerify(() => harness.fileExists(model.result.url))
            tryVerify(() => !button.showShare)
            tryCompare(button, "reviewCandidate", 1)
            // Two seconds later the review gate is asked, and allows the first.
            tryCompare(live(() => PageFixtures.pendingReviewWaits()), "value", 1)
            PageFixtures.elapseReviewWait()
            tryCompare(live(() => PageFixtures.reviewRequests()), "value", 1)
        }

        function test_existingFileIsReplacedOnlyAfterConfirmation() {
            openResultPage()
            verify(PageFixtures.writeFile(target, "older"))
            openPopup()
            saveThroughTheDialog()
            const question = findChild(popup, "export-replace-question")
            tryVerify(() => question.visible)
            tryCompare(live(() => PageFixtures.fileContent(target)), "value", "older")
            tryVerify(() => popup.opened)
            // The question offers Replace and one Cancel.
            tryVerify(() => shownItem("export-replace"))
            tryCompare(live(() => shown("export-close")), "value", null)
            const cancels = findAll(popup.contentItem, node => node.text === L.text("cancel")
                                    && node.clicked !== undefined && isShown(node))
            tryCompare(cancels, "length", 1)
            tryCompare(live(() => cancels[0].objectName), "value", "export-keep")
            click("export-keep")
            tryVerify(() => !question.visible)
            tryCompare(live(() => PageFixtures.fileContent(target)), "value", "older")
            tryCompare(button, "reviewCandidate", 0)

            saveThroughTheDialog()
            tryVerify(() => question.visible)
            click("export-replace")
            tryCompare(popup, "opened", false)
            tryCompare(live(() => PageFixtures.fileContent(target)), "value", PageFixtures.fileContent(model.result.url))
            tryCompare(live(() => PageFixtures.folderNames(harness.sourcesFolder() + "/Copies")), "value", ["take.mp3"])
            tryCompare(button, "reviewCandidate", 1)
        }

        function test_failedCopyShowsItsErrorAndDoesNotCount() {
            openResultPage()
            target = harness.sourcesFolder() + "/Missing/take.mp3"
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Missing"))
            openPopup()
            // The folder is gone by the time the copy is written.
            saveThroughTheDialog(() => verify(harness.removeFile(harness.sourcesFolder() + "/Missing")))
            const error = findChild(popup, "export-error")
            tryVerify(() => error.visible)
            tryVerify(() => error.text.startsWith(L.text("export.saveFailed")))
            tryVerify(() => popup.opened)
            click("export-close")
            tryCompare(popup, "opened", false)
            tryCompare(button, "reviewCandidate", 0)
        }

        function test_copyFilePutsTheFileOnTheClipboard() {
            openResultPage()
            openPopup()
            click("export-copy-file")
            tryCompare(popup, "opened", false)
            tryCompare(live(() => PageFixtures.clipboardUrls()), "value", [model.result.url])
            tryCompare(live(() => PageFixtures.clipboardText()), "value", model.result.url.toString().replace("file://", ""))
            tryVerify(() => PageFixtures.clipboardFormats().includes("text/uri-list"))
            tryCompare(button, "reviewCandidate", 1)
        }

        function test_openWithAndShowInFolderComplete_data() {
            return [{ tag: "open with", press: "export-open-with" },
                    { tag: "show in folder", press: "export-show-in-folder" }]
        }

        function test_openWithAndShowInFolderComplete(data) {
            openResultPage()
            openPopup()
            click(data.press)
            tryCompare(popup, "opened", false)
            tryCompare(live(() => PageFixtures.openedFiles()), "value", [model.result.url.toString().replace("file://", "")])
            tryCompare(button, "reviewCandidate", 1)
        }

        function test_closingWithoutAnActionDoesNotCount_data() {
            return [{ tag: "close button", how: "close" }, { tag: "escape", how: "escape" },
                    { tag: "outside", how: "outside" }]
        }

        function test_closingWithoutAnActionDoesNotCount(data) {
            openResultPage()
            for (let round = 0; round < 2; ++round) {
                openPopup()
                if (data.how === "close")
                    click("export-close")
                else if (data.how === "escape")
                    keyClick(Qt.Key_Escape)
                else
                    mouseClick(root, 5, 5)
                tryCompare(popup, "opened", false)
                // Gone, not only closing: a closing popup still takes the next click.
                tryCompare(popup, "visible", false)
                tryVerify(() => !button.showShare)
            }
            tryCompare(button, "reviewCandidate", 0)
            tryCompare(live(() => PageFixtures.pendingReviewWaits()), "value", 0)
        }

        function test_leavingThePageClosesThePopupWithoutCounting() {
            openResultPage()
            openPopup()
            model.goHome()
            tryCompare(model, "screen", ConverterScreen.Home)
            // The button and its popup are gone, and nothing counted.
            tryCompare(live(() => shown("export")), "value", null)
            tryVerify(() => shown("export-copy-file") === null)
            tryCompare(live(() => PageFixtures.pendingReviewWaits()), "value", 0)
        }

        function test_onePopupAtATime() {
            openResultPage()
            openPopup()
            // The popup is modal: the button under it takes no second press.
            mouseClick(button)
            button.showShare = true
            tryVerify(() => popup.opened)
            tryVerify(() => shownItem("export-copy-file"))
            click("export-copy-file")
            tryCompare(popup, "opened", false)
            tryCompare(button, "reviewCandidate", 1)
        }
    }
}
