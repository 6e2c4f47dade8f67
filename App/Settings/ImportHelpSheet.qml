import QtQuick
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The import help in a sheet of its own, without a title.
Sheet {
    //% "Bring audio from other apps"
    accessibleTitle: L.text(QT_TRID_NOOP("import.helpTitle"))
    page: ImportHelpView {}
}
