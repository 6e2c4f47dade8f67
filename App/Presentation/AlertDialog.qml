pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// A modal alert or confirmation in the middle of the window: title, message,
// optional fields (a text field) and one button per action. Every button
// closes it after its action ran. It opens, each time, with the focus on its
// first field, else on the default action's button (the cancel action when
// none is marked, so a destructive confirmation starts on Cancel). Enter
// presses the focused button; on a field it takes the default action. Esc
// takes the cancel action. A confirmation (`addsCancel`) adds a cancel button
// of its own when its actions have none.
// The owner binds `shown` to its flag or condition and clears it in `onClosed`.
T.Popup {
    id: alert

    property bool shown: false
    property string title
    property string message
    property list<PresentationAction> actions
    property bool addsCancel: false
    //% "Cancel"
    property string cancelText: L.text(QT_TRID_NOOP("cancel"))
    // Extra content between the message and the buttons.
    default property alias fields: fieldArea.data
    readonly property alias theme: frame.theme
    readonly property var shownActions: {
        const list = []
        for (let i = 0; i < actions.length; ++i)
            list.push(actions[i])
        if (addsCancel && !list.some(action => action.role === PresentationAction.Cancel))
            list.push(platformCancel)
        return list
    }
    readonly property PresentationAction cancelAction:
        shownActions.find(action => action.role === PresentationAction.Cancel) ?? null
    readonly property PresentationAction defaultAction:
        shownActions.find(action => action.isDefault) ?? cancelAction
    readonly property FocusReturn focusReturn: FocusReturn {
        popup: alert
    }

    // The drawn button of one of the shown actions, null when it has none.
    function buttonOf(action) {
        for (let i = 0; i < repeater.count; ++i) {
            const button = repeater.itemAt(i) as ActionButton
            if (button && button.choice === action)
                return button
        }
        return null
    }

    // Runs `action` and closes; ignored once closed, so a key and a click
    // arriving together act once.
    function trigger(action) {
        if (!visible)
            return
        if (action && !action.enabled)
            return
        if (action)
            action.triggered()
        close()
    }

    function openIfShown() {
        if (shown)
            open()
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose
    anchors.centerIn: parent
    // Never beyond the window, however tall its text grows.
    margins: 12
    width: parent ? Math.min(parent.width - 48, 340) : 0
    implicitHeight: contentHeight + topPadding + bottomPadding
    // The scroller inside keeps the rest of the room for the focus rings.
    padding: 14
    topPadding: 16

    onShownChanged: shown ? open() : close()
    // One made while already wanted opens once everything in it is made,
    // so that its first control is there to take the focus.
    Component.onCompleted: if (shown) Qt.callLater(alert.openIfShown) // qmllint disable type
    // Not the control focused when it last closed: the frame keeps that.
    onOpened: KeyboardFocus.moveTo(KeyboardFocus.firstControl(fieldArea) ?? buttonOf(defaultAction))

    PresentationAction {
        id: platformCancel
        text: alert.cancelText
        identifier: "alert-cancel"
        role: PresentationAction.Cancel
    }

    // The frame below is the alert a screen reader meets; the popup's own
    // item around it would be a dialog without a name.
    Binding {
        target: alert.contentItem.parent
        property: "Accessible.ignored"
        value: true
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    background: Rectangle {
        color: frame.theme.surface
        radius: 16
        border.width: 1
        border.color: frame.theme.border
    }

    contentItem: FocusScope { // qmllint disable deferred-property-id
        id: frame

        readonly property appTheme theme: ThemeEnvironment.theme

        implicitHeight: scroller.implicitHeight
        focus: true
        LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
        LayoutMirroring.childrenInherit: true
        // The message reaches a screen reader as the alert's description;
        // the text drawn below stays out of the tree, or it would be read a
        // second time with the alert.
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.title
        Accessible.description: alert.message

        // Enter on a field or on the alert itself takes the default action;
        // a focused button has pressed itself before the key gets here.
        Keys.onReturnPressed: alert.trigger(alert.defaultAction)
        Keys.onEnterPressed: alert.trigger(alert.defaultAction)
        Keys.onEscapePressed: alert.trigger(alert.cancelAction)

        // A message or buttons grown taller than the window scroll.
        PopupScroller {
            id: scroller

            anchors.fill: parent
            body: column
        }

        ColumnLayout {
            id: column

            parent: scroller.contentItem
            x: scroller.ringRoom
            y: scroller.ringRoom
            width: scroller.bodyWidth
            spacing: 14

            Text {
                objectName: "alert-title"
                Layout.fillWidth: true
                visible: text.length > 0
                text: alert.title
                font: Typography.fitting(Typography.adjusted(Typography.headline, Font.DemiBold), text, parent.width)
                color: frame.theme.ink
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                objectName: "alert-message"
                Layout.fillWidth: true
                visible: text.length > 0
                text: alert.message
                textFormat: Text.PlainText
                font: Typography.subheadline
                color: frame.theme.secondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }

            Column {
                id: fieldArea

                Layout.fillWidth: true
                spacing: 8
                visible: children.length > 0
            }

            // Side by side for two buttons or fewer, stacked for more. (A
            // grid mirrors its order right to left, and its rows grow with
            // labels that wrap at large text sizes.)
            Grid {
                id: buttons

                readonly property int count: alert.shownActions.length
                readonly property real sharedWidth: (width - spacing * (count - 1)) / Math.max(count, 1)
                readonly property real widest: {
                    let widest = 0
                    for (let i = 0; i < repeater.count; ++i) {
                        const button = repeater.itemAt(i)
                        if (button)
                            widest = Math.max(widest, button.implicitWidth)
                    }
                    return widest
                }
                readonly property bool stacked: count > 2 || widest > sharedWidth
                readonly property real buttonWidth: stacked ? width : sharedWidth

                Layout.fillWidth: true
                columns: stacked ? 1 : Math.max(count, 1)
                spacing: 8
                verticalItemAlignment: Grid.AlignVCenter

                Repeater {
                    id: repeater

                    model: alert.shownActions

                    ActionButton {
                        required property PresentationAction modelData

                        choice: modelData
                        width: buttons.buttonWidth
                        onClicked: alert.trigger(modelData)
                    }
                }
            }
        }
    }
}
