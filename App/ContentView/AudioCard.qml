import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// One audio file: its format, name, waveform with the played share, duration
// and size; for the imported source also its playback controls.
Surface {
    id: card

    required property ConverterModel converter
    required property url url
    required property real duration
    required property real bytes
    required property var waveform
    required property bool source

    readonly property appTheme theme: ThemeEnvironment.theme

    objectName: source ? "source-card" : "result-card"

    ColumnLayout {
        width: parent.width
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            FormatBadge {
                title: ConverterPages.formatName(card.url)
                active: !card.source
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                visible: card.source
                //% "Original"
                text: L.text(QT_TRID_NOOP("file.original"))
                font: Typography.caption
                color: card.theme.secondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Row {
                visible: !card.source
                spacing: 4
                Accessible.role: Accessible.StaticText
                //% "Verified"
                Accessible.name: L.text(QT_TRID_NOOP("result.verified"))

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal"
                    size: Typography.caption.pixelSize + 3
                    color: card.theme.positive
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    //% "Verified"
                    text: L.text(QT_TRID_NOOP("result.verified"))
                    font: Typography.caption
                    color: card.theme.positive
                    Accessible.ignored: true
                }
            }
        }

        Text {
            objectName: card.source ? "source-name" : "result-name"
            Layout.fillWidth: true
            text: FileNames.title(card.url)
            textFormat: Text.PlainText
            font: Typography.headline
            color: card.theme.ink
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        WaveformView {
            id: waveform

            objectName: card.source ? "source-waveform" : "result-waveform"
            Layout.fillWidth: true
            Layout.preferredHeight: card.source ? 48 : 88
            samples: card.waveform
            fraction: progress.share

            WaveformProgress {
                id: progress

                active: ConverterPages.isPlayingFile(card.converter.playingURL.url, card.url)
                fraction: card.converter.playbackFraction
                bars: waveform.count
            }
        }

        Text {
            objectName: card.source ? "source-facts" : "result-facts"
            Layout.fillWidth: true
            text: L.live(ConverterPages.facts(card.duration, card.bytes))
            font: Typography.adjusted(Typography.caption, Font.Normal, true)
            color: card.theme.secondary
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }

        Loader {
            Layout.fillWidth: true
            active: card.source
            visible: active
            // Qt 6.4's Loader cannot make components bound to this file, so what it
            // loads reaches the file's ids unbound.
            // qmllint disable unqualified
            sourceComponent: PlaybackControls {
                converter: card.converter
                url: card.url
                duration: card.duration
                source: true
            }
            // qmllint enable unqualified
        }
    }
}
