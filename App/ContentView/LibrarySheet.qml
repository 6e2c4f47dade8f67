import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// Every export, each with a delete button; rows are built as they scroll into view.
Sheet {
    id: sheet

    required property ConverterModel converter
    required property ScreenShell shell

    //% "Recent MP3s"
    title: L.text(QT_TRID_NOOP("history.title"))
    shown: shell.showLibrary
    onClosed: shell.showLibrary = false

    // The list itself never keeps the focus: when the focused row goes (its
    // export deleted), the focus goes to the first row left, or to Done once
    // the list is empty.
    Connections {
        target: list.Window.window
        function onActiveFocusItemChanged() {
            if (sheet.opened && KeyboardFocus.focusedItem(list) === list)
                Qt.callLater(sheet.focusFirstRow) // qmllint disable type
        }
    }

    function focusFirstRow() {
        if (opened && KeyboardFocus.focusedItem(list) === list)
            KeyboardFocus.moveTo(KeyboardFocus.firstControl(list) ?? doneButton)
    }

    ListView {
        id: list

        objectName: "library-list"
        anchors.fill: parent
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.converter.history
        keyNavigationEnabled: false
        PageScrolling.enabled: true
        T.ScrollBar.vertical: PageScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: sheet.title

        // Qt 6.4 cannot make this list's components bound to the file (they
        // come out not ready inside the sheet), so they reach its ids unbound.
        // qmllint disable unqualified
        header: Item {
            width: list.width
            height: hint.implicitHeight + 24 + list.spacing

            CaptionText {
                id: hint

                x: 24
                y: 24
                width: parent.width - 48
                //% "Right-click an MP3 or use its delete button to remove it."
                text: L.text(QT_TRID_NOOP("history.manageHint"))
            }
        }

        footer: Item {
            width: list.width
            height: 12
        }

        delegate: RowLayout {
            id: line

            required property historyEntry entry

            x: 24
            width: list.width - 48
            spacing: 8

            HistoryRow {
                converter: sheet.converter
                shell: sheet.shell
                entry: line.entry
                Layout.fillWidth: true
            }

            SymbolButton {
                objectName: "delete-export"
                symbol: "trash"
                //% "Delete"
                text: L.text(QT_TRID_NOOP("delete"))
                color: PresentationColors.destructive(theme)
                // Each row's button says which export it removes.
                Accessible.name: text + " " + FileNames.title(line.entry.url)
                onClicked: {
                    sheet.shell.deletion = line.entry
                    sheet.shell.confirmingDeletion = true
                }
            }
        }
        // qmllint enable unqualified
    }

    DeleteConfirmation {
        objectName: "library-delete-confirmation"
        converter: sheet.converter
        shell: sheet.shell
        shown: sheet.shell.confirmingDeletion && sheet.shell.showLibrary
    }
}
