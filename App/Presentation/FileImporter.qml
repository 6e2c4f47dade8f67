import QtQuick
import QtQuick.Dialogs
import Tavrel.Presentation

// Picks one m4a, aac or wav file with the toolkit's own file dialog, which
// stays inside the window and works without a desktop. The dialog exists only
// while shown. A cancelled pick ends quietly; a pick that is no local file
// reports `failed`. `finished` follows every end, so the owner clears its flag.
Item {
    id: importer

    property bool shown: false
    property string title
    // The folder the dialog opens in; the dialog's own choice when empty.
    property url folder
    readonly property var dialog: loader.item

    signal picked(url file)
    signal failed()
    signal finished()

    // Reported after the handler that caused it, never from inside the
    // dialog's own signal, since the owner's reaction destroys the dialog.
    function end() {
        Qt.callLater(importer.finished)
    }

    visible: false

    Loader {
        id: loader

        active: importer.shown
        sourceComponent: FileDialog {
            objectName: "file-dialog"
            title: importer.title
            fileMode: FileDialog.OpenFile
            nameFilters: ImportableTypes.nameFilters
            options: FileDialog.DontUseNativeDialog
            Component.onCompleted: {
                if (importer.folder.toString().length > 0)
                    currentFolder = importer.folder
                open()
            }
            onAccepted: {
                if (ImportableTypes.accepts(selectedFile))
                    importer.picked(selectedFile)
                else
                    importer.failed()
                importer.end()
            }
            onRejected: importer.end()
        }
    }
}
