import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// One export of the history: opens it on the result page and offers its
// deletion in a context menu.
T.Button {
    id: row

    required property ConverterModel converter
    required property ScreenShell shell
    required property historyEntry entry

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property string title: FileNames.title(entry.url)
    readonly property string sizeLine: L.live("MP3 · " + converter.size(entry.bytes))

    objectName: "history-item"
    text: title
    padding: 14
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: sizeLine

    onClicked: {
        row.shell.showLibrary = false
        row.converter.openResult(row.entry.url)
    }
    Keys.onPressed: event => menu.handleKey(event)

    contentItem: RowLayout {
        spacing: 13

        Rectangle {
            implicitWidth: 42
            implicitHeight: 48
            radius: 12
            color: Qt.rgba(row.theme.accent.r, row.theme.accent.g, row.theme.accent.b, 0.08)

            SymbolIcon {
                anchors.centerIn: parent
                name: "waveform"
                size: Typography.headline.pixelSize + 3
                color: row.theme.accent
            }
        }

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true
            Layout.minimumWidth: 0

            Text {
                objectName: "history-item-title"
                text: row.title
                textFormat: Text.PlainText
                font: Typography.adjusted(Typography.subheadline, Font.DemiBold)
                color: row.theme.ink
                maximumLineCount: 1
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            Text {
                objectName: "history-item-size"
                horizontalAlignment: Text.AlignLeft
                text: row.sizeLine
                font: Typography.caption
                color: row.theme.secondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        SymbolIcon {
            name: "checkmark.circle"
            size: Typography.subheadline.pixelSize + 3
            color: row.theme.positive
            Layout.leftMargin: 2
        }
    }

    background: Rectangle {
        radius: 16
        color: row.theme.surface
        opacity: row.down ? 0.7 : 1

        // Rows stand close together: the ring lies on the row's edge.
        FocusRing {
            control: row
            gap: -2
        }
    }

    ContextMenuArea {
        id: menu

        title: row.title
        actions: [
            PresentationAction {
                identifier: "history-item-delete"
                //% "Delete"
                text: L.text(QT_TRID_NOOP("delete"))
                role: PresentationAction.Destructive
                onTriggered: {
                    row.shell.deletion = row.entry
                    row.shell.confirmingDeletion = true
                }
            }
        ]
    }
}
