import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization

// A modal sheet over the window: about as wide as a phone (560 at most),
// nearly the window's height, with a title bar and a Done button. Done and
// Esc close it (with `closesOnEscape` off, Esc emits `escaped` instead). Each
// opening starts with the focus on `initialFocus`, by default the first
// control of its content, else Done. The owner binds `shown` to its flag and
// clears the flag in `onClosed`, which runs however the sheet closes.
T.Popup {
    id: sheet

    property bool shown: false
    property string title
    // What a screen reader calls the sheet; a sheet without a title names
    // its content here.
    property string accessibleTitle: title
    //% "Done"
    property string doneText: L.text(QT_TRID_NOOP("done"))
    // Everything under the title bar; children fill it with anchors.
    default property alias content: body.data
    // A page under the title bar made each time the sheet shows and dropped
    // when it hides, so every opening starts afresh.
    property Component page: null
    readonly property Item pageItem: pageLoader.item as Item
    readonly property alias theme: frame.theme
    readonly property alias doneButton: done
    // The control that has the focus when the sheet opens; null for the
    // first control of its content.
    property Item initialFocus: null
    // While false, Esc anywhere in the sheet emits `escaped` instead of
    // closing it (a sheet with pages goes back one).
    property bool closesOnEscape: true

    signal escaped()
    readonly property FocusReturn focusReturn: FocusReturn {
        popup: sheet
    }

    function openIfShown() {
        if (shown)
            open()
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: closesOnEscape ? T.Popup.CloseOnEscape : T.Popup.NoAutoClose
    padding: 0
    width: parent ? Math.min(parent.width, 560) : 0
    height: parent ? parent.height - Math.min(40, parent.height * 0.05) : 0
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height : 0

    onShownChanged: shown ? open() : close()
    // One made while already wanted opens once everything in it is made,
    // so that its first control is there to take the focus.
    Component.onCompleted: if (shown) Qt.callLater(sheet.openIfShown) // qmllint disable type
    onOpened: KeyboardFocus.moveTo(initialFocus ?? KeyboardFocus.firstControl(body) ?? done)

    // The frame below is the dialog a screen reader meets; the popup's own
    // item around it would be a second one without a name.
    Binding {
        target: sheet.contentItem.parent
        property: "Accessible.ignored"
        value: true
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    background: Rectangle {
        color: frame.theme.background
        radius: 14
        border.width: 1
        border.color: frame.theme.border
    }

    contentItem: FocusScope { // qmllint disable deferred-property-id
        id: frame

        readonly property appTheme theme: ThemeEnvironment.theme

        LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
        LayoutMirroring.childrenInherit: true
        Accessible.role: Accessible.Dialog
        Accessible.name: sheet.accessibleTitle
        Keys.onEscapePressed: event => {
            event.accepted = !sheet.closesOnEscape
            if (event.accepted)
                sheet.escaped()
        }

        Item {
            id: bar

            anchors.left: parent.left
            anchors.right: parent.right
            height: 56

            Text {
                objectName: "sheet-title"
                anchors.centerIn: parent
                width: parent.width - 2 * (done.width + 16)
                text: sheet.title
                font: Typography.adjusted(Typography.headline, Font.DemiBold)
                color: frame.theme.ink
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Accessible.ignored: text === ""
            }

            PlainButton {
                id: done

                objectName: "sheet-done"
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: Math.max(44, contentItem.implicitWidth + 24)
                implicitHeight: 44
                cornerRadius: 10
                text: sheet.doneText
                onClicked: sheet.close()

                contentItem: Text {
                    text: done.text
                    font: Typography.adjusted(Typography.body, Font.DemiBold)
                    color: frame.theme.accent
                    opacity: done.down ? 0.6 : 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Item {
            id: body

            anchors.top: bar.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true

            Loader {
                id: pageLoader

                anchors.fill: parent
                active: sheet.visible && sheet.page !== null
                sourceComponent: sheet.page
            }
        }
    }
}
