import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Export

// Hands one finished MP3 to the rest of the desktop through the export popup.
// Each completed export counts toward the store's review prompt.
PrimaryButton {
    id: button

    required property url url
    property string accessibilityID: "export"
    // A popup is wanted.
    property bool showShare: false
    // Completed exports through this button since it appeared.
    property int reviewCandidate: 0

    objectName: accessibilityID
    //% "Export"
    text: L.text(QT_TRID_NOOP("export"))
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: showShare = true

    contentItem: Item { // qmllint disable deferred-property-id
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight

        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: 8

            Text {
                text: button.text
                font: button.font
                color: button.foreground
            }
            SymbolIcon {
                name: "square.and.arrow.up"
                color: button.foreground
            }
        }
    }

    FullExportPresenter {
        id: presenter
        url: button.url
        isPresented: button.showShare
        onFinished: completed => {
            button.showShare = false
            if (completed)
                button.reviewCandidate += 1
        }
    }

    ReviewCheck {
        candidate: button.reviewCandidate
        shareOpen: button.showShare
    }

    ExportPopup {
        presenter: presenter
    }
}
