import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// The result page: the finished MP3 with its playback, renaming, the size
// against the source, another conversion or back to the options, feedback.
ColumnLayout {
    id: page

    required property ConverterModel converter
    required property ScreenShell shell
    // The result shown; the shell shows this page only with one.
    required property completedAudio result

    readonly property appTheme theme: ThemeEnvironment.theme
    // Only a result a conversion has just made knows its source.
    readonly property bool fresh: result.hasSourceBytes

    spacing: 22

    // A conversion that has just ended says so, with the two sizes; the
    // focus goes to the export button meanwhile.
    Component.onCompleted: {
        if (fresh)
            //% "Your MP3 is ready"
            Announcer.announce(L.text(QT_TRID_NOOP("result.title")) + ", " + originalSize.Accessible.name + ", "
                               + convertedSize.Accessible.name)
    }

    RowLayout {
        objectName: "result"
        Layout.fillWidth: true
        spacing: 13
        Accessible.role: Accessible.Heading
        //% "Your MP3 is ready"
        Accessible.name: L.text(QT_TRID_NOOP("result.title"))

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 42
            implicitHeight: 42
            radius: 21
            color: Qt.rgba(page.theme.positive.r, page.theme.positive.g, page.theme.positive.b, 0.1)

            SymbolIcon {
                anchors.centerIn: parent
                name: "checkmark"
                size: Typography.title3.pixelSize
                color: page.theme.positive
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 5

            Text {
                Layout.fillWidth: true
                //% "Your MP3 is ready"
                text: L.text(QT_TRID_NOOP("result.title"))
                font: Typography.fitting(Typography.adjusted(Typography.title2, Font.Bold), text, parent.width, Window.height / 3)
                color: page.theme.ink
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
            BodyText {
                Layout.fillWidth: true
                //% "Your original file is unchanged."
                text: L.text(QT_TRID_NOOP("result.originalKept"))
            }
        }
    }

    AudioCard {
        converter: page.converter
        url: page.result.url
        duration: page.result.duration
        bytes: page.result.bytes
        waveform: page.result.waveform
        source: false
    }

    TextButton {
        objectName: "rename-export"
        symbol: "pencil"
        //% "Rename"
        text: L.text(QT_TRID_NOOP("rename.title"))
        onClicked: {
            page.shell.exportName = FileNames.title(page.result.url)
            page.shell.showRename = true
        }
    }

    RowLayout {
        objectName: "size-comparison"
        visible: page.fresh
        Layout.fillWidth: true
        Layout.leftMargin: 4
        Layout.rightMargin: 4

        ColumnLayout {
            spacing: 6

            Eyebrow {
                //% "Original"
                title: L.text(QT_TRID_NOOP("file.original"))
                // The size below says it.
                Accessible.ignored: true
            }
            Text {
                id: originalSize

                objectName: "size-original"
                text: L.live(page.converter.size(page.result.sourceBytes))
                font: Typography.adjusted(Typography.subheadline, Font.Medium)
                color: page.theme.ink
                Accessible.role: Accessible.StaticText
                //% "Original"
                Accessible.name: L.text(QT_TRID_NOOP("file.original")) + " " + text
            }
        }
        Item {
            Layout.fillWidth: true
        }
        SymbolIcon {
            name: "arrow.forward"
            color: page.theme.secondary
        }
        Item {
            Layout.fillWidth: true
        }
        ColumnLayout {
            spacing: 6

            Eyebrow {
                Layout.alignment: Qt.AlignRight
                //% "MP3"
                title: L.text(QT_TRID_NOOP("file.converted"))
                // The size below says it.
                Accessible.ignored: true
            }
            Text {
                id: convertedSize

                objectName: "size-converted"
                Layout.alignment: Qt.AlignRight
                text: L.live(page.converter.size(page.result.bytes))
                font: Typography.adjusted(Typography.subheadline, Font.DemiBold)
                color: page.theme.accent
                Accessible.role: Accessible.StaticText
                //% "MP3"
                Accessible.name: L.text(QT_TRID_NOOP("file.converted")) + " " + text
            }
        }
    }

    PlaybackControls {
        Layout.fillWidth: true
        converter: page.converter
        url: page.result.url
        duration: page.result.duration
        source: false
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 18

        TextButton {
            objectName: "another"
            //% "Convert another"
            text: L.text(QT_TRID_NOOP("result.another"))
            font: Typography.adjusted(Typography.subheadline, Font.Medium)
            onClicked: page.converter.goHome()
        }
        Item {
            Layout.fillWidth: true
        }
        TextButton {
            objectName: "adjust"
            visible: page.fresh
            //% "Adjust"
            text: L.text(QT_TRID_NOOP("result.adjust"))
            font: Typography.adjusted(Typography.subheadline, Font.Medium)
            onClicked: page.converter.editConversion()
        }
    }

    FeedbackButton {
        Layout.alignment: Qt.AlignLeft
        font: Typography.adjusted(Typography.subheadline, Font.Medium)
    }
}
