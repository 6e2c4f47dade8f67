import QtQuick
import QtQuick.Dialogs
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Export

// The save dialog of "Save a copy…": the desktop's own chooser where the
// desktop has one (FileChoosers), else the in-app dialog. Either opens on the
// file's own name in the folder chosen last. The desktop's chooser asks
// before it names an existing file, so its answer replaces; the in-app
// dialog's answer goes through the presenter's own question.
Item {
    id: saver

    property FullExportPresenter presenter: null
    property url folder: presenter ? presenter.suggestedFolder : ""
    readonly property var dialog: loader.item
    readonly property bool showing: dialog !== null && dialog.visible

    function offer() {
        dialog.offer()
    }
    function close() {
        if (dialog)
            dialog.close()
    }

    visible: false

    Loader {
        id: loader

        sourceComponent: FileChoosers.desktop ? desktopChooser : inAppDialog
    }

    // Qt 6.4's Loader cannot make components bound to this file, so what it
    // loads reaches the file's ids unbound.
    // qmllint disable unqualified
    Component {
        id: desktopChooser

        FileDialog {
            objectName: "save-copy-dialog"
            //% "Save a copy…"
            title: L.text(QT_TRID_NOOP("export.saveCopy"))
            //% "Save"
            acceptLabel: L.text(QT_TRID_NOOP("export.save"))
            fileMode: FileDialog.SaveFile
            nameFilters: ["MP3 (*.mp3)"]

            function offer() {
                currentFolder = saver.folder
                selectedFile = saver.presenter.targetIn(saver.folder)
                open()
            }

            onAccepted: {
                saver.folder = String(selectedFile).replace(/\/[^\/]*$/, "")
                saver.presenter.saveCopyReplacing(selectedFile)
            }
        }
    }

    Component {
        id: inAppDialog

        InAppFileDialog {
            objectName: "save-copy-dialog"
            //% "Save a copy…"
            title: L.text(QT_TRID_NOOP("export.saveCopy"))
            //% "Save"
            acceptText: L.text(QT_TRID_NOOP("export.save"))
            saving: true
            nameFilters: ["*.[mM][pP]3"]

            function offer() {
                folder = saver.folder
                fileName = saver.presenter.fileName
                open()
            }

            onAccepted: file => {
                saver.folder = listing.folder
                saver.presenter.saveCopy(file)
            }
        }
    }
    // qmllint enable unqualified
}
