import QtQuick
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The privacy and support screen in a sheet, for presenters outside the
// settings screen. Without a converter it leaves out the deletion.
Sheet {
    id: sheet

    property ConverterModel converter: null

    //% "Privacy and support"
    title: L.text(QT_TRID_NOOP("legal.title"))
    // Its first control deletes every recording: the sheet starts on Done.
    initialFocus: doneButton
    // Qt 6.4's Loader cannot make components bound to this file, so the page
    // the sheet loads reaches the file's ids unbound.
    // qmllint disable unqualified
    page: PrivacySupportView {
        converter: sheet.converter
    }
    // qmllint enable unqualified
}
