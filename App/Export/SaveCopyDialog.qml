import QtQuick
import QtQuick.Dialogs
import Tavrel.Localization
import Tavrel.Export

// The save dialog of "Save a copy…", drawn inside the window. The presenter
// asks before it replaces a file, so the dialog does not.
FileDialog {
    property FullExportPresenter presenter: null

    title: L.text("export.saveCopy")
    acceptLabel: L.text("export.save")
    fileMode: FileDialog.SaveFile
    options: FileDialog.DontUseNativeDialog | FileDialog.DontConfirmOverwrite
    nameFilters: ["MP3 (*.mp3)"]
    currentFolder: presenter ? presenter.suggestedFolder : ""

    // Opens with the file's own name in the folder chosen last.
    function offer() {
        selectedFile = presenter.targetIn(currentFolder)
        open()
    }

    onAccepted: presenter.saveCopy(selectedFile)
}
