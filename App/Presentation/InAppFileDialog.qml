pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// The file dialog drawn inside the window, for desktops without a chooser of
// their own: the folder's path with a way up, its folders and matching files
// (each row with its size and date under the name, so nothing overlaps at a
// narrow width) and, when saving, the name field. Clicking a folder or
// pressing Enter on it opens it; a file is picked with a click or Space and
// taken with a double click, Enter or the accept button; every other button
// does its own job on Enter and Space. Esc and Cancel end it with
// `rejected`. A save dialog keeps its name while the user moves between
// folders, and never asks before replacing: its owner does.
T.Popup {
    id: dialog

    property string title
    property string acceptText
    property bool saving: false
    property alias folder: listing.folder
    property alias nameFilters: listing.nameFilters
    // The name the answer is made of when saving.
    property string fileName
    readonly property alias listing: listing
    // An answer was given; closing without one is a rejection.
    property bool answered: false
    readonly property alias theme: frame.theme
    readonly property FileDialogRow currentRow: list.currentItem as FileDialogRow
    readonly property bool currentIsFile: currentRow !== null && !currentRow.isFolder
    readonly property string trimmedName: fileName.trim()
    readonly property bool canAccept: saving ? trimmedName.length > 0 && !trimmedName.includes("/")
                                               && trimmedName !== "." && trimmedName !== ".."
                                             : currentIsFile

    signal accepted(url file)
    signal rejected()

    readonly property FocusReturn focusReturn: FocusReturn {
        popup: dialog
    }

    // The answer; each ends the dialog once.
    function accept() {
        if (!visible || !canAccept)
            return
        const file = saving ? listing.urlOf(trimmedName) : currentRow.url
        answered = true
        close()
        accepted(file)
    }
    function reject() {
        if (!visible)
            return
        close()
    }
    function openFolder(folder) {
        if (String(folder) === "")
            return
        listing.folder = folder
        list.currentIndex = -1
    }
    // A click or Enter on a row: folders open, files are picked (and, when
    // `take` is set, taken).
    function activate(index, take) {
        const row = list.itemAtIndex(index) as FileDialogRow
        if (!row)
            return
        if (row.isFolder) {
            openFolder(row.url)
            return
        }
        list.currentIndex = index
        if (saving)
            fileName = row.name
        if (take)
            accept()
    }

    // Enter where no button or row has the focus (the name field, the list
    // before a row is current) takes the dialog's answer; a focused button or
    // row does its own job. Returns whether the key was used.
    function handleReturn() {
        if (canAccept) {
            accept()
            return true
        }
        return false
    }

    parent: T.Overlay.overlay
    modal: true
    focus: true
    closePolicy: T.Popup.CloseOnEscape
    padding: 16
    width: parent ? Math.min(parent.width - 24, 560) : 0
    height: parent ? Math.min(parent.height - 48, 640) : 0
    anchors.centerIn: parent

    onAboutToShow: {
        answered = false
        list.currentIndex = -1
        listing.refresh()
    }
    onOpened: {
        if (saving) {
            nameField.forceActiveFocus()
            // The name without its extension, ready to be typed over.
            const dot = fileName.lastIndexOf(".")
            nameField.select(0, dot > 0 ? dot : fileName.length)
        } else {
            list.forceActiveFocus()
        }
    }
    onClosed: {
        if (!answered)
            rejected()
    }

    FolderListing {
        id: listing
    }

    // The frame below is the dialog a screen reader meets; the popup's own
    // item around it would be a second one without a name.
    Binding {
        target: dialog.contentItem.parent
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
        Accessible.name: dialog.title

        Keys.onReturnPressed: event => event.accepted = dialog.handleReturn()
        Keys.onEnterPressed: event => event.accepted = dialog.handleReturn()

        ColumnLayout {
            anchors.fill: parent
            spacing: 10

            Text {
                objectName: "file-dialog-title"
                Layout.fillWidth: true
                text: dialog.title
                font: Typography.adjusted(Typography.headline, Font.DemiBold)
                color: frame.theme.ink
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 6

                SymbolButton {
                    id: parentButton

                    objectName: "file-dialog-parent"
                    symbol: "chevron.backward"
                    //% "Parent folder"
                    text: L.text(QT_TRID_NOOP("files.parent"))
                    enabled: String(listing.parentFolder) !== ""
                    onClicked: dialog.openFolder(listing.parentFolder)
                }
                Text {
                    objectName: "file-dialog-folder"
                    Layout.fillWidth: true
                    text: listing.path
                    textFormat: Text.PlainText
                    font: Typography.subheadline
                    color: frame.theme.secondary
                    elide: Text.ElideMiddle
                    horizontalAlignment: Text.AlignLeft
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ListView {
                id: list

                objectName: "file-dialog-list"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: listing
                currentIndex: -1
                keyNavigationEnabled: true
                boundsBehavior: Flickable.StopAtBounds
                activeFocusOnTab: true
                highlightMoveDuration: 0
                Accessible.role: Accessible.List
                Accessible.name: listing.path

                // The list itself holds the focus until a row is current.
                FocusRing {
                    parent: list
                    control: list
                    gap: -2
                    itemRadius: 10
                    visible: list.activeFocus && list.currentItem === null && KeyboardFocus.fromKeyboard
                }

                Keys.onPressed: event => {
                    if (event.key === Qt.Key_Backspace
                            || (event.key === Qt.Key_Up && (event.modifiers & Qt.AltModifier))) {
                        dialog.openFolder(listing.parentFolder)
                        event.accepted = true
                    }
                }
                // Moving through the files while saving names the file moved to.
                onCurrentIndexChanged: {
                    const row = currentItem as FileDialogRow
                    if (dialog.saving && row && !row.isFolder && activeFocus)
                        dialog.fileName = row.name
                }

                delegate: FileDialogRow {
                    id: row

                    objectName: "file-dialog-item"
                    width: ListView.view.width
                    highlighted: ListView.isCurrentItem
                    focusPolicy: Qt.NoFocus
                    padding: 10
                    leftPadding: 12
                    rightPadding: 12
                    implicitHeight: Math.max(48, implicitContentHeight + topPadding + bottomPadding)
                    Accessible.role: Accessible.ListItem
                    Accessible.name: accessibleName
                    Accessible.selectable: true
                    Accessible.selected: highlighted
                    Accessible.onPressAction: dialog.activate(index, false)
                    // Space picks the row as a click does; Enter opens its
                    // folder or takes its file.
                    Keys.onReturnPressed: dialog.activate(index, true)
                    Keys.onEnterPressed: dialog.activate(index, true)

                    onClicked: dialog.activate(index, false)
                    onDoubleClicked: dialog.activate(index, true)

                    contentItem: RowLayout {
                        spacing: 12

                        SymbolIcon {
                            name: row.isFolder ? "folder" : "waveform"
                            size: 20
                            color: row.isFolder ? frame.theme.accent : frame.theme.secondary
                            Layout.preferredWidth: 24
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            Text {
                                objectName: "file-dialog-item-name"
                                Layout.fillWidth: true
                                text: row.name
                                textFormat: Text.PlainText
                                font: Typography.body
                                color: frame.theme.ink
                                elide: Text.ElideMiddle
                                horizontalAlignment: Text.AlignLeft
                                Accessible.ignored: true
                            }
                            Text {
                                objectName: "file-dialog-item-details"
                                Layout.fillWidth: true
                                visible: !row.isFolder
                                text: row.details
                                textFormat: Text.PlainText
                                font: Typography.caption
                                color: frame.theme.secondary
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                Accessible.ignored: true
                            }
                        }
                    }

                    background: Rectangle {
                        radius: 10
                        color: row.highlighted || row.down ? frame.theme.inset : "transparent"

                        // The list hands its focus to the current row, so the
                        // ring follows the keys rather than the row's own
                        // focus reason. Rows stand close: it lies on the edge.
                        FocusRing {
                            control: row
                            gap: -2
                            visible: row.activeFocus && KeyboardFocus.fromKeyboard
                        }
                    }
                }
            }

            TextEntry {
                id: nameField

                objectName: "file-dialog-name"
                Layout.fillWidth: true
                visible: dialog.saving
                //% "Name"
                placeholderText: L.text(QT_TRID_NOOP("rename.name"))
                text: dialog.fileName
                onTextEdited: dialog.fileName = text
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                SecondaryButton {
                    objectName: "file-dialog-cancel"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    focusPolicy: Qt.StrongFocus
                    //% "Cancel"
                    text: L.text(QT_TRID_NOOP("cancel"))
                    onClicked: dialog.reject()
                }
                PrimaryButton {
                    objectName: "file-dialog-accept"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    topPadding: 14
                    bottomPadding: 14
                    focusPolicy: Qt.StrongFocus
                    text: dialog.acceptText
                    enabled: dialog.canAccept
                    onClicked: dialog.accept()
                }
            }
        }
    }
}
