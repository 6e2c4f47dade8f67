import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.PageTests

// Importing through the in-app file dialog (the offscreen platform has no
// chooser of its own), end to end with generated files.
Item {
    id: root

    width: 430
    height: 860

    ScreenTestCase {
        name: "Import"

        function init() {
            root.width = 430
            AppLanguageSettings.selection = "system"
        }
        function cleanup() {
            AppLanguageSettings.selection = "system"
        }

        // Opens the importer (on `folder` when given, else where it starts
        // by itself) and returns the dialog once it shows its list.
        function openDialog(folder) {
            findChild(view, "file-importer").folder = folder === undefined ? harness.sourcesFolder() : folder
            click("import")
            tryVerify(() => view.showImporter)
            const dialog = findChild(view, "file-importer").dialog
            tryVerify(() => dialog)
            tryCompare(dialog, "opened", true)
            tryVerify(() => shownItem("file-dialog-list"), 5000, "the file dialog is shown")
            return dialog
        }

        function rows() {
            return findAll(shownItem("file-dialog-list"),
                           node => node.objectName === "file-dialog-item" && isShown(node))
        }

        function row(name) {
            let found = []
            tryVerify(() => (found = rows().filter(node => node.name === name)).length === 1, 5000, name)
            return found[0]
        }

        function offeredNames(list) {
            const names = []
            for (let i = 0; i < list.count; ++i)
                names.push(list.itemAtIndex(i).name)
            return names
        }

        function test_pickedFileReachesTheConfigurePage() {
            openScreen(0)
            harness.writeRecording("take.wav", 2)
            harness.writeM4A("LOUD.M4A", 1)
            harness.writeRecording("song.mp3", 1)
            harness.writeRecording("notes.txt", 1)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Older"))
            openDialog()
            const list = shownItem("file-dialog-list")
            // Folders first, then the importable files in any letter case.
            tryCompare(live(() => offeredNames(list)), "value", ["Older", "LOUD.M4A", "take.wav"])
            tryVerify(() => !shownItem("file-dialog-accept").enabled, 5000, "nothing picked yet")
            mouseClick(row("take.wav"))
            tryVerify(() => shownItem("file-dialog-accept").enabled)
            click("file-dialog-accept")
            tryCompare(view, "showImporter", false)
            waitForScreen(ConverterScreen.Configure)
            tryCompare(live(() => model.errorMessage.isPresent), "value", false)
            tryCompare(shownItem("source-name"), "text", "take")
            tryCompare(shownItem("source-facts"), "text", model.time(2) + " · " + model.size(model.info.bytes))
            tryCompare(live(() => model.info.duration), "value", 2)
            grab("configure-imported", "studio")
        }

        // By keyboard alone: into a folder with Enter, back up with
        // Backspace, down to a file and Enter takes it.
        function test_keyboardWalksFoldersAndEnterTakesTheFile() {
            openScreen(0)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Inner"))
            const inner = harness.sourcesFolder() + "/Inner"
            verify(PageFixtures.writeFile(inner + "/deep.wav", "x"))
            harness.writeRecording("take.wav", 1)
            const dialog = openDialog()
            const list = shownItem("file-dialog-list")
            tryVerify(() => list.activeFocus)
            keyClick(Qt.Key_Down)
            tryCompare(list.currentItem, "name", "Inner")
            // The row itself holds the focus, so a screen reader follows it.
            tryVerify(() => list.currentItem.activeFocus)
            keyClick(Qt.Key_Return)
            tryCompare(live(() => dialog.folder.toString()), "value", inner)
            tryCompare(live(() => offeredNames(list)), "value", ["deep.wav"])
            keyClick(Qt.Key_Backspace)
            tryCompare(live(() => dialog.folder.toString()), "value", harness.sourcesFolder().toString())
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            tryCompare(list.currentItem, "name", "take.wav")
            tryVerify(() => findChild(list.currentItem, "focus-ring").visible)
            // Space is the row's click: it picks the file and leaves the dialog.
            keyClick(Qt.Key_Space)
            tryVerify(() => dialog.opened)
            tryVerify(() => shownItem("file-dialog-accept").enabled)
            keyClick(Qt.Key_Return)
            tryCompare(view, "showImporter", false)
            waitForScreen(ConverterScreen.Configure)
            tryCompare(shownItem("source-name"), "text", "take")
        }

        function test_cancelledPickShowsNothing_data() {
            return [{ tag: "cancel button", escape: false }, { tag: "escape", escape: true }]
        }

        function test_cancelledPickShowsNothing(data) {
            openScreen(0)
            harness.writeRecording("take.wav", 1)
            openDialog()
            if (data.escape)
                keyClick(Qt.Key_Escape)
            else
                click("file-dialog-cancel")
            tryCompare(view, "showImporter", false)
            tryCompare(live(() => model.errorMessage.isPresent), "value", false)
            tryCompare(model, "screen", ConverterScreen.Home)
            tryCompare(model, "isImporting", false)
        }

        function test_pickThatIsNoImportableFileShowsTheImportError() {
            openScreen(0)
            harness.writeRecording("notes.txt", 1)
            const dialog = openDialog()
            // A desktop chooser can hand back any file.
            dialog.accepted(harness.sourcesFolder() + "/notes.txt")
            dialog.close()
            tryCompare(view, "showImporter", false)
            tryCompare(live(() => model.errorMessage.text), "value", L.text("error.import"))
            tryCompare(model, "screen", ConverterScreen.Home)
            // The shown error follows a change of language.
            const english = model.errorMessage.text
            AppLanguageSettings.selection = "de"
            tryVerify(() => model.errorMessage.text !== english)
            tryCompare(live(() => model.errorMessage.text), "value", L.text("error.import"))
            tryCompare(shownItem("alert-message"), "text", model.errorMessage.text)
        }

        // The importer opens where the last picked file was; the choice
        // between that, the music folder and home is FileChoosers'.
        function test_startsInTheFolderOfTheLastPick() {
            openScreen(0)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Later"))
            const later = harness.sourcesFolder() + "/Later"
            verify(PageFixtures.writeFile(later + "/take.wav", "x"))
            let dialog = openDialog("")
            tryCompare(live(() => dialog.folder.toString()), "value", FileChoosers.importFolder().toString())
            click("file-dialog-cancel")
            tryCompare(view, "showImporter", false)

            dialog = openDialog(later)
            mouseClick(row("take.wav"))
            click("file-dialog-accept")
            tryCompare(view, "showImporter", false)
            tryCompare(live(() => FileChoosers.importFolder().toString()), "value", later)
            // The file is no real recording; its import error is beside the point.
            tryCompare(model, "isBusy", false)
            model.dismissError()
            dialog = openDialog("")
            tryCompare(live(() => dialog.folder.toString()), "value", later)
            click("file-dialog-cancel")
        }

        // At the narrowest width every row's name, details and icon stay
        // inside the row and apart from each other.
        function test_rowsDoNotOverlapWhenNarrow() {
            root.width = 360
            openScreen(0)
            harness.writeRecording("A recording with a rather long name from the interview.wav", 1)
            harness.writeRecording("take.wav", 1)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Folder"))
            openDialog()
            const list = shownItem("file-dialog-list")
            tryVerify(() => list.width <= 360)
            for (const item of rows()) {
                const name = findChild(item, "file-dialog-item-name")
                const details = findChild(item, "file-dialog-item-details")
                const nameBox = () => name.mapToItem(item, 0, 0)
                tryVerify(() => nameBox().x >= 0 && nameBox().x + name.width <= item.width, 5000, item.name)
                tryVerify(() => name.implicitWidth <= name.width || name.truncated, 5000, item.name + " is elided, not cut")
                if (item.isFolder) {
                    tryVerify(() => !details.visible)
                    continue
                }
                const detailsBox = () => details.mapToItem(item, 0, 0)
                tryVerify(() => detailsBox().y >= nameBox().y + name.height, 5000, item.name + ": details under the name")
                tryVerify(() => detailsBox().y + details.height <= item.height, 5000, item.name)
                tryVerify(() => detailsBox().x + details.width <= item.width, 5000, item.name)
                tryVerify(() => !details.truncated, 5000, item.name + ": " + details.text)
            }
            click("file-dialog-cancel")
        }

        function test_namesForAssistiveTechnology() {
            openScreen(0)
            harness.writeRecording("take.wav", 1)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Older"))
            openDialog()
            const folder = harness.accessible(row("Older"))
            tryCompare(live(() => folder.name), "value", "Older, " + L.text("files.folder"))
            const file = harness.accessible(row("take.wav"))
            tryVerify(() => file.name.startsWith("take.wav, "), 5000, file.name)
            tryVerify(() => file.name.includes(" · "), 5000, file.name)
            for (const objectName of ["file-dialog-parent", "file-dialog-cancel", "file-dialog-accept",
                                      "file-dialog-list", "file-dialog-title"]) {
                const item = harness.accessible(shownItem(objectName))
                tryVerify(() => item.name.length > 0, 5000, objectName)
            }
            tryCompare(harness.accessible(shownItem("file-dialog-parent")), "name", L.text("files.parent"))
            click("file-dialog-cancel")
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
            openScreen(0, data.theme)
            verify(PageFixtures.makeFolder(harness.sourcesFolder() + "/Interviews"))
            harness.writeRecording("Morning interview with the school board.wav", 3)
            harness.writeM4A("take.m4a", 1)
            openDialog()
            mouseClick(row("take.m4a"))
            grab("file-importer", data.theme)
            if (data.language === "ar") {
                // Mirrored: the way up stands at the right edge.
                const up = shownItem("file-dialog-parent")
                tryVerify(() => up.mapToItem(root, 0, 0).x > root.width / 2)
            }
            click("file-dialog-cancel")
            tryCompare(view, "showImporter", false)
        }
    }
}
