import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.Presentation

// Asks before an export is deleted. The shell's `deletion` names exactly the
// export the user chose, whatever happened to the history since.
AlertDialog {
    id: dialog

    required property ConverterModel converter
    required property ScreenShell shell

    //% "Delete this MP3?"
    title: L.text(QT_TRID_NOOP("delete.confirm"))
    // The export's name, so the question says which MP3 goes.
    message: shell.deletion ? FileNames.title(shell.deletion.url) : ""
    addsCancel: true
    actions: shell.deletion ? [confirm] : []
    onClosed: shell.confirmingDeletion = false

    PresentationAction {
        id: confirm

        identifier: "confirm-delete"
        //% "Delete"
        text: L.text(QT_TRID_NOOP("delete"))
        role: PresentationAction.Destructive
        onTriggered: {
            dialog.converter.deleteExport(dialog.shell.deletion.url)
            dialog.shell.deletion = null
        }
    }
}
