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

    title: L.text("legal.title")

    Loader {
        anchors.fill: parent
        active: sheet.visible
        sourceComponent: PrivacySupportView {
            converter: sheet.converter
        }
    }
}
