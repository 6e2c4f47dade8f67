pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The configure page: the imported file with its playback, the bit rate, the
// speech effects and click repair. Every control writes the model.
ColumnLayout {
    id: page

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property audioFacts info: converter.info
    readonly property bool ready: converter.input.isPresent && info.isPresent

    spacing: 24
    visible: ready

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        Eyebrow {
            //% "Step 2"
            title: L.text(QT_TRID_NOOP("step.configure"))
        }
        Text {
            Layout.fillWidth: true
            //% "Choose your MP3"
            text: L.text(QT_TRID_NOOP("configure.title"))
            font: Typography.fitting(Typography.adjusted(Typography.title2, Font.Bold), text, parent.width, Window.height / 3)
            color: page.theme.ink
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
    }

    AudioCard {
        converter: page.converter
        url: page.converter.input.url
        duration: page.info.duration
        bytes: page.info.bytes
        waveform: page.converter.waveform
        source: true
    }

    ColumnLayout {
        id: qualitySection

        objectName: "quality-section"
        Layout.fillWidth: true
        spacing: 12
        // The cards are one radio group: an arrow key moves the choice to the
        // card before or after (Left and Right as laid out), and the page
        // does not scroll under it, also at either end.
        Keys.onPressed: event => {
            const mirrored = LayoutMirroring.enabled
            let forward
            switch (event.key) {
            case Qt.Key_Up: forward = false; break
            case Qt.Key_Down: forward = true; break
            case Qt.Key_Left: forward = mirrored; break
            case Qt.Key_Right: forward = !mirrored; break
            default: return
            }
            if (event.modifiers & ~Qt.KeypadModifier)
                return
            event.accepted = true
            const card = KeyboardFocus.neighbourInGroup(qualitySection, forward) as QualityOption
            if (card) {
                KeyboardFocus.moveTo(card)
                card.clicked()
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Text {
                //% "Quality"
                text: L.text(QT_TRID_NOOP("quality.title"))
                font: Typography.headline
                color: page.theme.ink
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                text: "MP3"
                font: Typography.adjusted(Typography.caption, Font.Bold, true)
                color: page.theme.accent
            }
        }

        Repeater {
            model: ConverterPages.qualityOptions()

            QualityOption {
                required property var modelData

                converter: page.converter
                quality: modelData
            }
        }

        CaptionText {
            Layout.fillWidth: true
            //% "Constant bit rate for the widest compatibility."
            text: L.text(QT_TRID_NOOP("quality.note"))
        }
    }

    Surface {
        objectName: "effects-card"

        ColumnLayout {
            width: parent.width
            spacing: 12

            ToggleRow {
                objectName: "noise-reduction"
                Layout.fillWidth: true
                //% "Noise reduction"
                text: L.text(QT_TRID_NOOP("audio.denoise"))
                value: page.converter.noiseReduction
                onEdited: on => page.converter.noiseReduction = on
            }
            ToggleRow {
                objectName: "voice-enhancement"
                Layout.fillWidth: true
                //% "Voice enhancement"
                text: L.text(QT_TRID_NOOP("audio.voice"))
                value: page.converter.voiceEnhancement
                onEdited: on => page.converter.voiceEnhancement = on
            }
            CaptionText {
                Layout.fillWidth: true
                //% "Noise reduction and voice enhancement are made for speech; music may sound altered."
                text: L.text(QT_TRID_NOOP("audio.denoiseHint"))
            }
        }
    }

    RepairCard {
        converter: page.converter
    }

    SymbolLabel {
        objectName: "estimate-larger"
        visible: page.converter.estimateIsLarger
        Layout.fillWidth: true
        symbol: "info.circle"
        //% "The MP3 may be larger than the original at this quality."
        text: L.text(QT_TRID_NOOP("estimate.larger"))
    }

    SymbolLabel {
        objectName: "notice"
        visible: page.converter.notice.isPresent
        Layout.fillWidth: true
        symbol: "pause.circle"
        text: page.converter.notice.text
        font: Typography.subheadline
    }
}
