import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Settings

// A licence notice behind its fixed heading, closed at first; the text is
// selectable and read again each time the group opens.
Column {
    id: root

    required property string title
    // The notice's resource name (OpenSourceNotices.license).
    required property string notice

    // Open while its header is checked.
    readonly property bool expanded: header.checked
    readonly property appTheme theme: ThemeEnvironment.theme

    width: parent ? parent.width : implicitWidth
    spacing: 8

    T.Button {
        id: header

        objectName: root.objectName + "-toggle"
        width: parent.width
        padding: 4
        focusPolicy: Qt.StrongFocus
        text: root.title
        implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
        checkable: true
        // Read by assistive technology as an expandable button, open or closed.
        readonly property bool expanded: checked
        Accessible.role: Accessible.Button
        Accessible.name: text

        contentItem: RowLayout {
            spacing: 8

            Text {
                Layout.fillWidth: true
                text: header.text
                font: Typography.footnote
                color: root.theme.ink
                horizontalAlignment: Text.AlignLeft
            }
            SymbolIcon {
                name: "chevron.forward"
                size: 14
                color: root.theme.accent
                rotation: root.expanded ? (root.LayoutMirroring.enabled ? -90 : 90) : 0
            }
        }

        background: Rectangle {
            color: "transparent"
            radius: 6

            FocusRing {
                control: header
            }
        }
    }

    TextEdit {
        objectName: root.objectName + "-text"
        width: parent.width
        visible: root.expanded
        text: root.expanded ? OpenSourceNotices.license(root.notice) : ""
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        selectByKeyboard: true
        wrapMode: TextEdit.Wrap
        font: Typography.caption
        color: root.theme.ink
        selectionColor: root.theme.accent
        selectedTextColor: root.theme.onAccent
        horizontalAlignment: TextEdit.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: root.title
        Accessible.readOnly: true
    }
}
