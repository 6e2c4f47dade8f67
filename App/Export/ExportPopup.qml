pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Export

// The popup that hands the MP3 to the rest of the desktop. It opens and closes
// with the presenter; the user closing it tells the presenter so.
T.Popup {
    id: popup

    required property FullExportPresenter presenter

    // The popup itself is no item; its frame in the window's overlay reads
    // the window's theme.
    readonly property alias theme: frame.theme
    // The save dialog once made. Untyped on purpose: naming its type here
    // would load the dialogs' module with the popup.
    readonly property var saver: saveDialog.item
    readonly property bool dialogOpen: saver !== null && saver.showing
    readonly property FocusReturn focusReturn: FocusReturn {
        popup: popup
    }

    objectName: "export-popup"
    parent: T.Overlay.overlay
    anchors.centerIn: parent
    // Never beyond the window, however tall its text grows.
    margins: 12
    width: parent ? Math.min(parent.width - 48, 400) : 360
    // The scroller inside keeps the rest of the room for the focus rings.
    padding: 14
    implicitHeight: contentHeight + topPadding + bottomPadding
    modal: true
    focus: true
    closePolicy: presenter.working || dialogOpen ? T.Popup.NoAutoClose
                                                 : T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

    readonly property bool asksToReplace: String(presenter.replaceTarget) !== ""
    //% "“%@” already exists there. Replace it with this copy?"
    readonly property string replaceQuestion: L.format(QT_TRID_NOOP("export.replaceQuestion"), presenter.fileName)

    // Each opening starts on the first action, not on what had the focus
    // when it last closed; the replace question starts on its Cancel.
    function focusFirstControl() {
        if (opened && !dialogOpen)
            KeyboardFocus.moveTo(asksToReplace ? keepButton : KeyboardFocus.firstControl(scroller))
    }

    onOpened: focusFirstControl()
    onClosed: presenter.dismiss()
    // The question takes the place of the actions, the focused one included;
    // once the save dialog has handed the focus back.
    onAsksToReplaceChanged: Qt.callLater(focusFirstControl) // qmllint disable type

    Connections {
        target: popup.presenter
        function onShownChanged() {
            if (popup.presenter.shown) {
                popup.open()
            } else {
                if (popup.saver)
                    popup.saver.close()
                popup.close()
            }
        }
    }

    // The frame below is the dialog a screen reader meets; the popup's own
    // item around it would be a dialog without a name.
    Binding {
        target: popup.contentItem.parent
        property: "Accessible.ignored"
        value: true
    }

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, popup.theme.isDark ? 0.5 : 0.3)
    }

    background: Rectangle { // qmllint disable deferred-property-id
        id: frame

        readonly property appTheme theme: ThemeEnvironment.theme

        color: popup.theme.surface
        radius: popup.theme.radius
        border.width: 1
        border.color: Qt.rgba(popup.theme.border.r, popup.theme.border.g, popup.theme.border.b,
                              popup.theme.isDark ? 0.6 : 0.35)
    }

    // The popup lies in the window's overlay, outside the page's mirroring;
    // its actions scroll once the popup is held inside a low window.
    contentItem: PopupScroller { // qmllint disable deferred-property-id
        id: scroller

        body: column

        ColumnLayout {
            id: column

            x: scroller.ringRoom
            y: scroller.ringRoom
            width: scroller.bodyWidth
            spacing: 12
            LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
            LayoutMirroring.childrenInherit: true
            Accessible.role: Accessible.Dialog
            //% "Export"
            Accessible.name: L.text(QT_TRID_NOOP("export"))

            Text {
                Layout.fillWidth: true
                //% "Export"
                text: L.text(QT_TRID_NOOP("export"))
                font: Typography.headline
                color: popup.theme.ink
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: "export-file-name"
                Layout.fillWidth: true
                text: popup.presenter.fileName
                textFormat: Text.PlainText
                font: Typography.caption
                color: popup.theme.secondary
                elide: Text.ElideMiddle
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8
                visible: !popup.asksToReplace
                enabled: !popup.presenter.working

                ExportAction {
                    objectName: "export-save-copy"
                    //% "Save a copy…"
                    text: L.text(QT_TRID_NOOP("export.saveCopy"))
                    symbol: "square.and.arrow.down"
                    onClicked: popup.saver ? popup.saver.offer() : saveDialog.active = true
                }
                ExportAction {
                    objectName: "export-open-with"
                    //% "Open with…"
                    text: L.text(QT_TRID_NOOP("export.openWith"))
                    symbol: "arrow.up.forward.app"
                    onClicked: popup.presenter.openWith()
                }
                ExportAction {
                    objectName: "export-copy-file"
                    //% "Copy file"
                    text: L.text(QT_TRID_NOOP("export.copyFile"))
                    symbol: "doc.on.doc"
                    onClicked: popup.presenter.copyFile()
                }
                ExportAction {
                    objectName: "export-show-in-folder"
                    //% "Show in folder"
                    text: L.text(QT_TRID_NOOP("export.showInFolder"))
                    symbol: "folder"
                    onClicked: popup.presenter.showInFolder()
                }
            }

            // The question before a copy replaces a file of the same name. A
            // screen reader entering it with the focus (on its Cancel) hears
            // the question as the group's name, so the text itself is left out
            // of the tree, not to be read a second time.
            ColumnLayout {
                objectName: "export-replace-question"
                Layout.fillWidth: true
                spacing: 8
                visible: popup.asksToReplace
                Accessible.role: Accessible.Grouping
                Accessible.name: popup.replaceQuestion

                Text {
                    objectName: "export-replace-text"
                    Layout.fillWidth: true
                    text: popup.replaceQuestion
                    textFormat: Text.PlainText
                    font: Typography.subheadline
                    color: popup.theme.ink
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Accessible.ignored: true
                }
                PrimaryButton {
                    objectName: "export-replace"
                    //% "Replace"
                    text: L.text(QT_TRID_NOOP("export.replace"))
                    onClicked: popup.presenter.confirmReplace()
                }
                SecondaryButton {
                    id: keepButton

                    objectName: "export-keep"
                    //% "Cancel"
                    text: L.text(QT_TRID_NOOP("cancel"))
                    onClicked: popup.presenter.keepExisting()
                }
            }

            Text {
                objectName: "export-working"
                Layout.fillWidth: true
                visible: popup.presenter.working
                //% "Saving the copy…"
                text: L.text(QT_TRID_NOOP("export.saving"))
                font: Typography.caption
                color: popup.theme.secondary
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                objectName: "export-error"
                Layout.fillWidth: true
                visible: popup.presenter.errorText !== ""
                text: popup.presenter.errorText
                textFormat: Text.PlainText
                font: Typography.caption
                color: popup.theme.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            // The replace question has its own Cancel.
            SecondaryButton {
                objectName: "export-close"
                //% "Cancel"
                text: L.text(QT_TRID_NOOP("cancel"))
                visible: !popup.asksToReplace
                enabled: !popup.presenter.working
                onClicked: popup.close()
            }
        }
    }

    // Made when first asked for, so the dialogs' module loads only then, and
    // kept for the next copy.
    Loader {
        id: saveDialog

        objectName: "export-save-dialog"
        visible: false
        active: false
        source: "SaveCopyDialog.qml"
        onLoaded: {
            item.presenter = popup.presenter
            item.offer()
        }
    }
}
