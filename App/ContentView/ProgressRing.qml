pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Export

// The conversion's progress as a ring that fills clockwise from the top, with
// the whole-number percentage in the middle. One element for a screen reader.
Item {
    id: ring

    required property real progress

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property string percent: L.live(PercentText.text(progress))
    readonly property real lineWidth: 8

    objectName: "conversion-progress"
    implicitWidth: 190
    implicitHeight: 190
    // The range and value a screen reader reads from a progress bar.
    readonly property real from: 0
    readonly property real to: 1
    readonly property real value: Math.min(Math.max(progress, 0), 1)
    Accessible.role: Accessible.ProgressBar
    //% "Converting"
    Accessible.name: L.text(QT_TRID_NOOP("converting"))
    Accessible.description: percent

    Shape {
        anchors.fill: parent
        // Smooth edges: the hardware backends draw shapes without
        // antialiasing unless multisampled. The software backend smooths them
        // itself, and its layers would show the ring one frame late.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.samples: 4
        Accessible.ignored: true

        ShapePath {
            strokeColor: ring.theme.inset
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - ring.lineWidth / 2
                radiusY: radiusX
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            // An empty arc draws nothing, not even its round ends.
            strokeColor: ring.progress > 0 ? ring.theme.accent : "transparent"
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - ring.lineWidth / 2
                radiusY: radiusX
                startAngle: -90
                sweepAngle: 360 * Math.min(Math.max(ring.progress, 0), 1)
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 6
        Accessible.ignored: true

        // The percentage with digits of equal width, so that it does not
        // jitter while it counts. Inter's digits are proportional, and Qt 6.4
        // cannot switch on a font's tabular figures, so each European digit
        // stands centred in a cell as wide as the widest one. Such a text has
        // no right-to-left letter and is laid out in its own order; a text
        // with Arabic or Hebrew letters or digits (Arabic-Indic digits come
        // from Noto and are of equal width already) is drawn whole, so that
        // the bidirectional order stays the font engine's.
        Row {
            id: percentRow

            readonly property string text: ring.percent
            readonly property font font: Qt.font({ family: Typography.textFamily, pixelSize: 44,
                                                   weight: Font.DemiBold })
            readonly property bool cells: !/[\u0590-\u08FF]/.test(text)
            readonly property real digitWidth: {
                let widest = 0
                for (const digit of "0123456789")
                    widest = Math.max(widest, digitMetrics.advanceWidth(digit))
                return Math.ceil(widest)
            }

            objectName: "progress-percent"
            anchors.horizontalCenter: parent.horizontalCenter
            LayoutMirroring.enabled: false
            Accessible.ignored: true

            FontMetrics {
                id: digitMetrics
                font: percentRow.font
            }

            Repeater {
                model: percentRow.cells ? Array.from(percentRow.text) : [percentRow.text]

                Text {
                    required property string modelData

                    width: percentRow.cells && /[0-9]/.test(modelData) ? percentRow.digitWidth : implicitWidth
                    text: modelData
                    font: percentRow.font
                    color: ring.theme.ink
                    horizontalAlignment: Text.AlignHCenter
                    Accessible.ignored: true
                }
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "MP3"
            font: Typography.adjusted(Typography.caption, Font.Normal, true)
            color: ring.theme.secondary
            Accessible.ignored: true
        }
    }
}
