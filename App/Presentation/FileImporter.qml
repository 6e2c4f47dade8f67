import QtQuick
import QtQuick.Dialogs
import Tavrel.Localization
import Tavrel.Presentation

// Picks one m4a, aac or wav file: with the desktop's own chooser where the
// desktop has one (FileChoosers), else with the in-app dialog. It opens in
// `folder`, or where the last picked file was (else the music folder, else
// home), and exists only while shown. A cancelled pick ends quietly; a pick
// that is no local audio file reports `failed`. `finished` follows every
// end, so the owner clears its flag.
Item {
    id: importer

    property bool shown: false
    property string title
    // The folder to open in; empty for the remembered one.
    property url folder
    readonly property var dialog: loader.item

    signal picked(url file)
    signal failed()
    signal finished()

    function startFolder() {
        return String(folder).length > 0 ? folder : FileChoosers.importFolder()
    }
    function take(file) {
        if (ImportableTypes.accepts(file)) {
            FileChoosers.rememberImportFolder(file)
            importer.picked(file)
        } else {
            importer.failed()
        }
        importer.end()
    }
    // Reported after the handler that caused it, never from inside the
    // dialog's own signal, since the owner's reaction destroys the dialog.
    function end() {
        Qt.callLater(importer.finished) // qmllint disable type
    }

    visible: false

    Loader {
        id: loader

        active: importer.shown
        // Asked only when shown: making the choice makes a dialog of the
        // platform theme's, which the first frame need not wait for.
        sourceComponent: !importer.shown ? null : FileChoosers.desktop ? desktopChooser : inAppDialog
    }

    // Qt 6.4's Loader cannot make components bound to this file, so what it
    // loads reaches the file's ids unbound.
    // qmllint disable unqualified
    Component {
        id: desktopChooser

        FileDialog {
            objectName: "file-dialog"
            title: importer.title
            fileMode: FileDialog.OpenFile
            nameFilters: ImportableTypes.nameFilters
            Component.onCompleted: {
                currentFolder = importer.startFolder()
                open()
            }
            onAccepted: importer.take(selectedFile)
            onRejected: importer.end()
        }
    }

    Component {
        id: inAppDialog

        InAppFileDialog {
            objectName: "file-dialog"
            title: importer.title
            //% "Open"
            acceptText: L.text(QT_TRID_NOOP("files.open"))
            nameFilters: ImportableTypes.patterns
            Component.onCompleted: {
                folder = importer.startFolder()
                open()
            }
            onAccepted: file => importer.take(file)
            onRejected: importer.end()
        }
    }
    // qmllint enable unqualified
}
