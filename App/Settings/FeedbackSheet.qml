import QtQuick
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The feedback sheet; it starts afresh (copy label included) at each opening.
Sheet {
    id: sheet

    title: L.text("feedback.title")

    Loader {
        anchors.fill: parent
        active: sheet.visible
        sourceComponent: FeedbackView {}
    }
}
