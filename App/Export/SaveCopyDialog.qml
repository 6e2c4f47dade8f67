import QtQuick
import QtQuick.Dialogs
import QtCore
import Tavrel.Localization
import Tavrel.Export

// The save dialog of "Save a copy…", drawn inside the window. The presenter
// asks before it replaces a file, so the dialog does not.
FileDialog {
    property FullExportPresenter presenter: null

    title: L.text("export.saveCopy")
    fileMode: FileDialog.SaveFile
    options: FileDialog.DontUseNativeDialog | FileDialog.DontConfirmOverwrite
    nameFilters: ["MP3 (*.mp3)"]
    currentFolder: StandardPaths.writableLocation(StandardPaths.MusicLocation)
    selectedFile: presenter ? currentFolder + "/" + encodeURIComponent(presenter.fileName) : ""
    onAccepted: presenter.saveCopy(selectedFile)
}
