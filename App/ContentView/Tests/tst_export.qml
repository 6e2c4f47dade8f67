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
            verify(popup)
            target = harness.sourcesFolder() + "/Copies/take.mp3"
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Copies"))
        }

        function openPopup() {
            click("export")
            tryVerify(() => button.showShare)
            tryCompare(popup, "opened", true)
        }

        function dialogRow(name) {
            const rows = findAll(shownItem("file-dialog-list"),
                                 node => node.objectName === "file-dialog-item" && node.name === name && isShown(node))
            verify(rows.length === 1, name)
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
            compare(field.text, "Take 1.mp3")
            verify(field.activeFocus)
            dialog.openFolder(harness.sourcesFolder())
            const parts = target.toString().split("/")
            mouseClick(dialogRow(parts[parts.length - 2]))
            compare(dialog.folder.toString(), parts.slice(0, -1).join("/"))
            // The proposed name survives the move, and so does Enter.
            compare(field.text, "Take 1.mp3")
            verify(shownItem("file-dialog-accept").enabled)
            const name = parts[parts.length - 1]
            if (name !== field.text) {
                field.selectAll()
                keyClick(Qt.Key_Delete)
                for (const character of name)
                    keyClick(character)
                compare(field.text, name)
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
            compare(PageFixtures.folderNames(harness.sourcesFolder() + "/Copies"), ["Take 1.mp3"])
            compare(PageFixtures.fileContent(target), PageFixtures.fileContent(model.result.url))
            compare(button.reviewCandidate, 1)
            // The next copy starts in the folder chosen last.
            openPopup()
            const dialog = openSaveDialog()
            compare(dialog.folder.toString(), harness.sourcesFolder() + "/Copies")
            // An existing file is listed; picking it names it.
            mouseClick(dialogRow("Take 1.mp3"))
            compare(shownItem("file-dialog-name").text, "Take 1.mp3")
            click("file-dialog-cancel")
            tryVerify(() => !dialog.visible)
            verify(popup.opened, "cancelling the dialog leaves the popup")
        }

        // The proposed name can be read in the field at the narrowest width.
        function test_nameFieldShowsTheWholeProposedName() {
            root.width = 360
            openResultPage()
            openPopup()
            openSaveDialog()
            const field = shownItem("file-dialog-name")
            compare(field.text, "Take 1.mp3")
            verify(field.contentWidth <= field.width - field.leftPadding - field.rightPadding,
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
            compare(shownItem("export-file-name").text, "Take 1.mp3")
            saveThroughTheDialog()
            tryCompare(popup, "opened", false)
            compare(PageFixtures.fileContent(target), PageFixtures.fileContent(model.result.url))
            compare(PageFixtures.folderNames(harness.sourcesFolder() + "/Copies"), ["take.mp3"])
            verify(harness.fileExists(model.result.url))
            verify(!button.showShare)
            compare(button.reviewCandidate, 1)
            // Two seconds later the review gate is asked, and allows the first.
            compare(PageFixtures.pendingReviewWaits(), 1)
            PageFixtures.elapseReviewWait()
            compare(PageFixtures.reviewRequests(), 1)
        }

        function test_existingFileIsReplacedOnlyAfterConfirmation() {
            openResultPage()
            verify(PageFixtures.writeFile(target, "older"))
            openPopup()
            saveThroughTheDialog()
            const question = findChild(popup, "export-replace-question")
            tryVerify(() => question.visible)
            compare(PageFixtures.fileContent(target), "older")
            verify(popup.opened)
            // The question offers Replace and one Cancel.
            verify(shownItem("export-replace"))
            compare(shown("export-close"), null)
            const cancels = findAll(popup.contentItem, node => node.text === L.text("cancel")
                                    && node.clicked !== undefined && isShown(node))
            compare(cancels.length, 1)
            compare(cancels[0].objectName, "export-keep")
            click("export-keep")
            verify(!question.visible)
            compare(PageFixtures.fileContent(target), "older")
            compare(button.reviewCandidate, 0)

            saveThroughTheDialog()
            tryVerify(() => question.visible)
            click("export-replace")
            tryCompare(popup, "opened", false)
            compare(PageFixtures.fileContent(target), PageFixtures.fileContent(model.result.url))
            compare(PageFixtures.folderNames(harness.sourcesFolder() + "/Copies"), ["take.mp3"])
            compare(button.reviewCandidate, 1)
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
            verify(error.text.startsWith(L.text("export.saveFailed")))
            verify(popup.opened)
            click("export-close")
            tryCompare(popup, "opened", false)
            compare(button.reviewCandidate, 0)
        }

        function test_copyFilePutsTheFileOnTheClipboard() {
            openResultPage()
            openPopup()
            click("export-copy-file")
            tryCompare(popup, "opened", false)
            compare(PageFixtures.clipboardUrls(), [model.result.url])
            compare(PageFixtures.clipboardText(), model.result.url.toString().replace("file://", ""))
            verify(PageFixtures.clipboardFormats().includes("text/uri-list"))
            compare(button.reviewCandidate, 1)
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
            compare(PageFixtures.openedFiles(), [model.result.url.toString().replace("file://", "")])
            compare(button.reviewCandidate, 1)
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
                verify(!button.showShare)
            }
            compare(button.reviewCandidate, 0)
            compare(PageFixtures.pendingReviewWaits(), 0)
        }

        function test_leavingThePageClosesThePopupWithoutCounting() {
            openResultPage()
            openPopup()
            model.goHome()
            compare(model.screen, ConverterScreen.Home)
            // The button and its popup are gone, and nothing counted.
            compare(shown("export"), null)
            tryVerify(() => shown("export-copy-file") === null)
            compare(PageFixtures.pendingReviewWaits(), 0)
        }

        function test_onePopupAtATime() {
            openResultPage()
            openPopup()
            // The popup is modal: the button under it takes no second press.
            mouseClick(button)
            button.showShare = true
            verify(popup.opened)
            verify(shownItem("export-copy-file"))
            click("export-copy-file")
            tryCompare(popup, "opened", false)
            compare(button.reviewCandidate, 1)
        }
    }
}
