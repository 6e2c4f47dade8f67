import QtQuick
import Tavrel.Presentation
import Tavrel.Settings

// The import help in a sheet of its own, without a title.
Sheet {
    id: sheet

    Loader {
        anchors.fill: parent
        active: sheet.visible
        sourceComponent: ImportHelpView {}
    }
}
