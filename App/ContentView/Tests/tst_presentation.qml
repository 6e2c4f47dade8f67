import QtQuick
import QtQuick.Templates as T
import QtTest
import Tavrel.DesignSystem
import Tavrel.Presentation

// The desktop presentations every screen uses: sheets, alerts and context menus.
Item {
    id: root

    width: 430
    height: 860

    property var log: []

    Component {
        id: sheetsComponent

        Item {
            property alias lower: lower
            property alias upper: upper
            anchors.fill: parent
            Sheet { id: lower; title: "Lower"; objectName: "lower" }
            Sheet { id: upper; title: "Upper"; objectName: "upper" }
        }
    }

    Component {
        id: alertComponent

        AlertDialog {
            property bool markDefault: true
            title: "Title"
            message: "Message"
            actions: [
                PresentationAction {
                    identifier: "keep"
                    text: "Keep"
                    role: PresentationAction.Cancel
                    onTriggered: root.log.push("keep")
                },
                PresentationAction {
                    identifier: "remove"
                    text: "Remove"
                    role: PresentationAction.Destructive
                    onTriggered: root.log.push("remove")
                },
                PresentationAction {
                    identifier: "save"
                    text: "Save"
                    isDefault: markDefault
                    onTriggered: root.log.push("save")
                }
            ]
        }
    }

    Component {
        id: menuComponent

        T.Button {
            width: 200
            height: 60
            focusPolicy: Qt.StrongFocus
            Keys.onPressed: event => area.handleKey(event)
            property alias area: area
            ContextMenuArea {
                id: area
                actions: [
                    PresentationAction { identifier: "first"; text: "First"; onTriggered: root.log.push("first") },
                    PresentationAction {
                        identifier: "erase"
                        text: "Erase"
                        role: PresentationAction.Destructive
                        onTriggered: root.log.push("erase")
                    }
                ]
            }
        }
    }

    TestCase {
        name: "Presentation"
        when: windowShown

        function init() {
            root.log = []
            harness.setWindowTheme(root, "studio")
        }

        function test_escapeClosesTheTopSheetOnly() {
            const sheets = createTemporaryObject(sheetsComponent, root)
            sheets.lower.shown = true
            sheets.upper.shown = true
            tryVerify(() => sheets.lower.opened && sheets.upper.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !sheets.upper.visible)
            tryVerify(() => sheets.lower.opened)
            mouseClick(sheets.lower.doneButton)
            tryVerify(() => !sheets.lower.visible)
            // The sheet keeps a phone's width and stands centred at the bottom.
            tryCompare(sheets.lower, "width", 430)
            tryVerify(() => Math.abs(sheets.lower.y + sheets.lower.height - root.height) <= 0.00001)
        }

        function test_alertKeys_data() {
            return [
                { tag: "enter takes the default", key: Qt.Key_Return, markDefault: true, log: ["save"] },
                { tag: "enter without a default cancels", key: Qt.Key_Enter, markDefault: false, log: ["keep"] },
                { tag: "escape cancels", key: Qt.Key_Escape, markDefault: true, log: ["keep"] },
            ]
        }

        function test_alertKeys(data) {
            const alert = createTemporaryObject(alertComponent, root, { markDefault: data.markDefault })
            alert.shown = true
            tryVerify(() => alert.opened)
            keyClick(data.key)
            tryCompare(root, "log", data.log)
            tryVerify(() => !alert.visible)
        }

        function test_alertButtonsStackAndShowTheirRoles() {
            const alert = createTemporaryObject(alertComponent, root)
            alert.shown = true
            // The buttons take their places on the first frame.
            waitForRendering(alert.contentItem)
            const keep = findChild(alert.contentItem, "keep")
            const remove = findChild(alert.contentItem, "remove")
            // Three actions stand one under the other, in order.
            tryVerify(() => remove.y > keep.y)
            tryVerify(() => Math.abs(remove.x - keep.x) <= 0.00001)
            tryVerify(() => Qt.colorEqual(remove.contentItem.color, PresentationColors.destructive(AppThemes.studio)))
            tryVerify(() => Qt.colorEqual(keep.contentItem.color, AppThemes.studio.accent))
            tryCompare(remove.Accessible, "name", "Remove")
            mouseClick(remove)
            tryCompare(root, "log", ["remove"])
            tryVerify(() => !alert.visible)
        }

        function test_contextMenuOpensByPointerAndKeyboard_data() {
            return [
                { tag: "right click", open: "click" },
                { tag: "menu key", open: "menu" },
                { tag: "shift F10", open: "f10" },
            ]
        }

        function test_contextMenuOpensByPointerAndKeyboard(data) {
            const button = createTemporaryObject(menuComponent, root)
            button.forceActiveFocus()
            if (data.open === "click")
                mouseClick(button, 20, 20, Qt.RightButton)
            else if (data.open === "menu")
                keyClick(Qt.Key_Menu)
            else
                keyClick(Qt.Key_F10, Qt.ShiftModifier)
            tryVerify(() => button.area.menu.opened)
            const erase = findChild(button.area.menu.contentItem, "erase")
            tryVerify(() => Qt.colorEqual(erase.contentItem.color, PresentationColors.destructive(AppThemes.studio)))
            mouseClick(erase)
            tryCompare(root, "log", ["erase"])
            tryVerify(() => !button.area.menu.visible)
        }

        function test_escapeClosesTheMenuWithoutAction() {
            const button = createTemporaryObject(menuComponent, root)
            mouseClick(button, 20, 20, Qt.RightButton)
            tryVerify(() => button.area.menu.opened)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !button.area.menu.visible)
            tryCompare(root, "log", [])
        }
    }
}
