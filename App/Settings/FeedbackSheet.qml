import QtQuick
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The feedback sheet; it starts afresh (copy label included) at each opening.
Sheet {
    //% "Feedback"
    title: L.text(QT_TRID_NOOP("feedback.title"))
    page: FeedbackView {}
}
