pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The recent exports: a heading with the way to the whole library, the three
// newest exports, or a dashed empty state while there are none.
ColumnLayout {
    id: recent

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property HistoryModel history: converter.history

    objectName: "recent-section"
    spacing: 14
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            //% "Recent MP3s"
            text: L.text(QT_TRID_NOOP("history.title"))
            font: Typography.fitting(Typography.adjusted(Typography.headline, Font.DemiBold), text,
                                     parent.width - all.width - parent.spacing)
            color: recent.theme.ink
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        PlainButton {
            id: all

            objectName: "history-all"
            visible: recent.history.count > 0
            //% "See all"
            text: L.text(QT_TRID_NOOP("history.all"))
            // Read out of its row, the short label needs its object.
            //% "See all MP3s"
            Accessible.name: L.text(QT_TRID_NOOP("history.allMP3s"))
            implicitHeight: 44
            implicitWidth: contentItem.implicitWidth + 12
            onClicked: recent.shell.showLibrary = true

            contentItem: Text {
                text: all.text
                font: Typography.adjusted(Typography.caption, Font.DemiBold)
                color: recent.theme.accent
                opacity: all.down ? 0.6 : 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    ColumnLayout {
        objectName: "recent-list"
        visible: recent.history.count > 0
        spacing: 2
        Layout.fillWidth: true

        Repeater {
            model: LeadingRows { sourceModel: recent.history; limit: 3 }

            HistoryRow {
                converter: recent.converter
                shell: recent.shell
                Layout.fillWidth: true
            }
        }
    }

    Item {
        id: empty

        objectName: "history-empty"
        visible: recent.converter.historyLoaded && recent.history.count === 0
        Layout.fillWidth: true
        implicitHeight: emptyRow.implicitHeight + 40

        Shape {
            anchors.fill: parent
            ShapePath {
                id: outline

                readonly property real r: 18
                readonly property real w: empty.width - 1
                readonly property real h: empty.height - 1
                strokeColor: recent.theme.border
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
                color: recent.theme.secondary
                Layout.alignment: Qt.AlignTop
            }
            ColumnLayout {
                spacing: 5
                Layout.fillWidth: true
                Text {
                    //% "No MP3s yet"
                    text: L.text(QT_TRID_NOOP("history.empty"))
                    font: Typography.adjusted(Typography.subheadline, Font.Medium)
                    color: recent.theme.ink
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                CaptionText {
                    //% "Your converted files will appear here."
                    text: L.text(QT_TRID_NOOP("history.emptyHint"))
                    Layout.fillWidth: true
                }
            }
        }
    }
}
