pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// The context menu of the item it fills: opened by a right click, a long
// press (a button's press-and-hold) and, through handleKey, by the Menu key
// or Shift+F10. Each entry closes the menu after its action ran.
Item {
    id: area

    property list<PresentationAction> actions
    // What a screen reader calls the menu: the thing it acts on.
    property string title
    readonly property alias menu: menu

    function open(x, y) {
        if (area.actions.length === 0)
            return
        menu.x = x
        menu.y = y
        menu.open()
    }

    // For the target's Keys.onPressed.
    function handleKey(event) {
        if (event.key === Qt.Key_Menu || (event.key === Qt.Key_F10 && (event.modifiers & Qt.ShiftModifier))) {
            open(area.width / 2, area.height / 2)
            event.accepted = true
        }
    }

    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => area.open(mouse.x, mouse.y)
    }

    // A button keeps its own press; its press-and-hold stands for a long press.
    Connections {
        target: area.parent
        ignoreUnknownSignals: true
        function onPressAndHold() {
            area.open(area.width / 2, area.height / 2)
        }
    }

    T.Popup {
        id: menu

        readonly property FocusReturn focusReturn: FocusReturn {
            popup: menu
        }

        objectName: "context-menu"
        modal: true
        focus: true
        dim: false
        margins: 8
        padding: 6
        implicitWidth: contentWidth + leftPadding + rightPadding
        implicitHeight: contentHeight + topPadding + bottomPadding
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        // Opened from the keyboard, the first entry shows its ring.
        onOpened: KeyboardFocus.moveTo(entries.itemAt(0))

        // The frame below is the menu a screen reader meets; the popup's own
        // item around it would be a dialog without a name.
        Binding {
            target: menu.contentItem.parent
            property: "Accessible.ignored"
            value: true
        }

        background: Rectangle {
            color: frame.theme.surface
            radius: 12
            border.width: 1
            border.color: frame.theme.border
        }

        contentItem: Column { // qmllint disable deferred-property-id
            id: frame

            readonly property appTheme theme: ThemeEnvironment.theme

            focus: true
            LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
            LayoutMirroring.childrenInherit: true
            Accessible.role: Accessible.PopupMenu
            Accessible.name: area.title

            Repeater {
                id: entries

                model: area.actions

                ActionButton {
                    required property PresentationAction modelData
                    required property int index
                    choice: modelData
                    width: Math.max(180, implicitWidth)
                    horizontalAlignment: Text.AlignLeft
                    focus: index === 0
                    onClicked: {
                        menu.close()
                        modelData.triggered()
                    }
                }
            }
        }
    }
}
