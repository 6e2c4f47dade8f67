pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The home page: title, the import card, help on voice memos, the three
// newest exports and the privacy line.
ColumnLayout {
    id: page

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property HistoryModel history: converter.history

    spacing: 24

    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true

        CaptionText {
            text: AppIdentity.subtitle
            Layout.fillWidth: true
        }
        Text {
            text: L.text("home.title")
            font: Typography.fitting(Typography.adjusted(Typography.title, Font.Bold), text, parent.width)
            color: page.theme.ink
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BodyText {
            text: L.text("home.subtitle")
            Layout.fillWidth: true
        }
    }

    Surface {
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
                    Eyebrow { title: L.text("home.source") }
                    Text {
                        text: "M4A"
                        font: Typography.adjusted(Typography.title2, Font.Bold)
                        color: page.theme.ink
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        text: "AAC · WAV"
                        font: Typography.adjusted(Typography.caption, Font.Normal, true)
                        color: page.theme.secondary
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
                    color: page.theme.secondary
                }
                Item { Layout.fillWidth: true; visible: !formats.stacked }
                ColumnLayout {
                    id: outputColumn

                    readonly property int alignment: formats.stacked ? Qt.AlignLeft : Qt.AlignRight

                    Layout.alignment: Qt.AlignTop | alignment
                    spacing: 8
                    Eyebrow {
                        title: L.text("home.output")
                        Layout.alignment: outputColumn.alignment
                    }
                    Text {
                        text: "MP3"
                        font: Typography.adjusted(Typography.largeTitle, Font.Bold)
                        color: page.theme.accent
                        Layout.alignment: outputColumn.alignment
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    Text {
                        text: L.text("home.compatible")
                        font: Typography.caption
                        color: page.theme.secondary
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
                text: L.text("import.button")
                onClicked: page.shell.showImporter = true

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
                text: L.text("import.sourcesHint")
                Layout.fillWidth: true
            }
        }
    }

    PlainButton {
        id: help

        objectName: "import-help"
        text: L.text("import.voiceMemos")
        cornerRadius: 10
        Layout.fillWidth: true
        implicitHeight: Math.max(44, implicitContentHeight)
        onClicked: page.shell.showImportHelp = true

        contentItem: RowLayout {
            spacing: 12
            opacity: help.down ? 0.6 : 1
            SymbolIcon {
                name: "waveform"
                color: page.theme.accent
            }
            Text {
                text: help.text
                font: Typography.subheadline
                color: page.theme.secondary
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
            }
            SymbolIcon {
                name: "arrow.up.right"
                size: Typography.caption.pixelSize + 2
                color: page.theme.secondary
            }
        }
    }

    ColumnLayout {
        objectName: "recent-section"
        spacing: 14
        Layout.fillWidth: true

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: L.text("history.title")
                font: Typography.fitting(Typography.adjusted(Typography.headline, Font.DemiBold), text,
                                         parent.width - all.width - parent.spacing)
                color: page.theme.ink
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            PlainButton {
                id: all

                objectName: "history-all"
                visible: page.history.count > 0
                text: L.text("history.all")
                // Read out of its row, the short label needs its object.
                Accessible.name: L.text("history.allMP3s")
                implicitHeight: 44
                implicitWidth: contentItem.implicitWidth + 12
                onClicked: page.shell.showLibrary = true

                contentItem: Text {
                    text: all.text
                    font: Typography.adjusted(Typography.caption, Font.DemiBold)
                    color: page.theme.accent
                    opacity: all.down ? 0.6 : 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        ColumnLayout {
            objectName: "recent-list"
            visible: page.history.count > 0
            spacing: 2
            Layout.fillWidth: true

            Repeater {
                model: LeadingRows { sourceModel: page.history; limit: 3 }

                HistoryRow {
                    converter: page.converter
                    shell: page.shell
                    Layout.fillWidth: true
                }
            }
        }

        Item {
            id: empty

            objectName: "history-empty"
            visible: page.converter.historyLoaded && page.history.count === 0
            Layout.fillWidth: true
            implicitHeight: emptyRow.implicitHeight + 40

            Shape {
                anchors.fill: parent
                ShapePath {
                    id: outline

                    readonly property real r: 18
                    readonly property real w: empty.width - 1
                    readonly property real h: empty.height - 1
                    strokeColor: page.theme.border
                    strokeWidth: 1
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [4, 4]
                    fillColor: "transparent"
                    startX: 0.5 + outline.r
                    startY: 0.5
                    PathLine { x: 0.5 + outline.w - outline.r; y: 0.5 }
                    PathArc { x: 0.5 + outline.w; y: 0.5 + outline.r; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: 0.5 + outline.w; y: 0.5 + outline.h - outline.r }
                    PathArc { x: 0.5 + outline.w - outline.r; y: 0.5 + outline.h; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: 0.5 + outline.r; y: 0.5 + outline.h }
                    PathArc { x: 0.5; y: 0.5 + outline.h - outline.r; radiusX: outline.r; radiusY: outline.r }
                    PathLine { x: 0.5; y: 0.5 + outline.r }
                    PathArc { x: 0.5 + outline.r; y: 0.5; radiusX: outline.r; radiusY: outline.r }
                }
            }

            RowLayout {
                id: emptyRow

                x: 20
                y: 20
                width: parent.width - 40
                spacing: 14

                SymbolIcon {
                    name: "tray"
                    size: Typography.title3.pixelSize
                    color: page.theme.secondary
                    Layout.alignment: Qt.AlignTop
                }
                ColumnLayout {
                    spacing: 5
                    Layout.fillWidth: true
                    Text {
                        text: L.text("history.empty")
                        font: Typography.adjusted(Typography.subheadline, Font.Medium)
                        color: page.theme.ink
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                    CaptionText {
                        text: L.text("history.emptyHint")
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // The privacy line leads to the privacy and support screen.
    PlainButton {
        id: privacyLine

        objectName: "privacy-line"
        // As wide as its line, or the page where that is narrower.
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        topPadding: 2
        cornerRadius: 6
        text: L.text("privacy.short")
        onClicked: page.shell.showPrivacy = true

        contentItem: PrivacyLine {
            opacity: privacyLine.down ? 0.6 : 1
            // The button speaks for its label.
            Accessible.ignored: true
        }
    }
}
