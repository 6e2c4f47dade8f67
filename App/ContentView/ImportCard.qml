import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.DesignSystem
import Tavrel.Localization

// The import card: the source formats and the MP3 they become, the button
// that picks a file and where the file may come from.
Surface {
    id: card

    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme

    padding: 22

    ColumnLayout {
        width: parent.width
        spacing: 22

        // Side by side, or one above the other at the accessibility
        // sizes, where the two no longer fit a row.
        GridLayout {
            id: formats

            readonly property bool stacked: Typography.isAccessibilitySize

            Layout.fillWidth: true
            columns: stacked ? 1 : 5
            rowSpacing: 8

            // Both columns start at the top, so their headings line up.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 8
                //% "Source"
                Eyebrow { title: L.text(QT_TRID_NOOP("home.source")) }
                Text {
                    text: "M4A"
                    font: Typography.adjusted(Typography.title2, Font.Bold)
                    color: card.theme.ink
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    text: "AAC · WAV"
                    font: Typography.adjusted(Typography.caption, Font.Normal, true)
                    color: card.theme.secondary
                    Layout.maximumWidth: formats.width
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item { Layout.fillWidth: true; visible: !formats.stacked }
            SymbolIcon {
                name: formats.stacked ? "arrow.down" : "arrow.forward"
                size: Typography.title3.pixelSize
                color: card.theme.secondary
            }
            Item { Layout.fillWidth: true; visible: !formats.stacked }
            ColumnLayout {
                id: outputColumn

                readonly property int alignment: formats.stacked ? Qt.AlignLeft : Qt.AlignRight

                Layout.alignment: Qt.AlignTop | alignment
                spacing: 8
                Eyebrow {
                    //% "Output"
                    title: L.text(QT_TRID_NOOP("home.output"))
                    Layout.alignment: outputColumn.alignment
                }
                Text {
                    text: "MP3"
                    font: Typography.adjusted(Typography.largeTitle, Font.Bold)
                    color: card.theme.accent
                    Layout.alignment: outputColumn.alignment
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    //% "Plays everywhere"
                    text: L.text(QT_TRID_NOOP("home.compatible"))
                    font: Typography.caption
                    color: card.theme.secondary
                    Layout.alignment: outputColumn.alignment
                    Layout.maximumWidth: formats.width
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }

        PrimaryButton {
            id: importButton

            objectName: "import"
            //% "Choose audio"
            text: L.text(QT_TRID_NOOP("import.button"))
            onClicked: card.shell.showImporter = true

            contentItem: RowLayout { // qmllint disable deferred-property-id
                id: importLabel

                spacing: 8
                SymbolIcon {
                    id: plus

                    name: "plus"
                    color: importButton.foreground
                }
                Text {
                    Layout.fillWidth: true
                    text: importButton.text
                    font: Typography.fitting(importButton.font, text, importButton.availableWidth - plus.width
                                             - document.width - 2 * importLabel.spacing)
                    color: importButton.foreground
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                }
                SymbolIcon {
                    id: document

                    name: "arrow.up.doc"
                    color: importButton.foreground
                }
            }
        }

        CaptionText {
            //% "Sound recorders and file managers can all send audio to Tavrel."
            text: L.text(QT_TRID_NOOP("import.sourcesHint"))
            Layout.fillWidth: true
        }
    }
}
