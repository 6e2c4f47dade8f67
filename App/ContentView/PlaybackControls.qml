import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// Position, time, speed and play button for one file. They follow the model's
// playback only while it plays this whole file; an excerpt of it, or any
// other file, leaves them idle.
ColumnLayout {
    id: controls

    required property ConverterModel converter
    required property url url
    required property real duration
    required property bool source

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property bool current: ConverterPages.isCurrent(converter.playingURL.url, converter.repairPreviewKind, url)
    readonly property real shownDuration: current && converter.playbackDuration > 0 ? converter.playbackDuration : duration
    readonly property real shownPosition: current ? converter.playbackTime : 0
    readonly property bool playing: current && converter.isPlaying
    readonly property string prefix: source ? "source" : "preview"
    // The text changes once a second; the whole seconds keep the position
    // updates in between from making it anew.
    readonly property int shownSeconds: Math.floor(shownPosition)
    readonly property string timeText: L.live(ConverterPages.timeLine(shownSeconds, shownDuration))

    spacing: 10

    T.Slider {
        id: slider

        objectName: controls.prefix + "-progress"
        Layout.fillWidth: true
        from: 0
        to: 1
        value: controls.current ? controls.converter.playbackFraction : 0
        enabled: controls.current && controls.converter.playbackDuration > 0
        focusPolicy: Qt.StrongFocus
        implicitHeight: 28
        Accessible.role: Accessible.Slider
        //% "Playback position"
        Accessible.name: L.text(QT_TRID_NOOP("playback.position"))
        Accessible.description: controls.timeText
        onMoved: controls.converter.seek(value * controls.shownDuration)
        onPressedChanged: controls.converter.setScrubbing(pressed)

        background: Rectangle {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 4
            radius: 2
            color: controls.theme.inset

            Rectangle {
                objectName: "slider-fill"
                x: slider.mirrored ? parent.width - width : 0
                width: slider.position * parent.width
                height: parent.height
                radius: 2
                color: controls.theme.accent
                opacity: slider.enabled ? 1 : 0.45
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 20
            height: 20
            radius: 10
            color: controls.theme.surface
            border.width: 1
            border.color: controls.theme.border
            opacity: slider.enabled ? 1 : 0.6

            FocusRing {
                control: slider
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true

        // Wraps beside the speed menu at the largest text sizes.
        Text {
            objectName: controls.prefix + "-time"
            Layout.fillWidth: true
            text: controls.timeText
            font: Typography.adjusted(Typography.caption, Font.Normal, true)
            color: controls.theme.secondary
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        SpeedMenu {
            objectName: controls.prefix + "-speed"
            converter: controls.converter
        }
    }

    SecondaryButton {
        id: play

        readonly property string symbol: controls.playing ? "pause.fill" : "play.fill"

        objectName: controls.source ? "source-play" : "preview"
        //% "Pause"
        text: controls.playing ? L.text(QT_TRID_NOOP("playback.pause"))
                               : controls.source ? L.text(/*% "Listen to original" */ QT_TRID_NOOP("listen.original")) : L.text(/*% "Listen" */ QT_TRID_NOOP("listen.full"))
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        onClicked: controls.converter.play(controls.url)

        contentItem: Item { // qmllint disable deferred-property-id
            implicitWidth: playLabel.implicitWidth
            implicitHeight: playLabel.implicitHeight

            RowLayout {
                id: playLabel

                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width)
                spacing: 8

                SymbolIcon {
                    id: playIcon

                    name: play.symbol
                    color: play.foreground
                }
                Text {
                    readonly property real room: play.availableWidth - playIcon.width - playLabel.spacing

                    Layout.fillWidth: true
                    text: play.text
                    font: Typography.fitting(play.font, text, room)
                    color: play.foreground
                    // Wrapped only where it does not fit: a wrapping text
                    // given its own width may still break its last word.
                    wrapMode: implicitWidth > room ? Text.Wrap : Text.NoWrap
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }
}
