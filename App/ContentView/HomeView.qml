pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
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

    spacing: 24

    ColumnLayout {
        spacing: 8
        Layout.fillWidth: true

        CaptionText {
            text: AppIdentity.subtitle
            Layout.fillWidth: true
        }
        Text {
            //% "Turn a recording into an MP3"
            text: L.text(QT_TRID_NOOP("home.title"))
            font: Typography.fitting(Typography.adjusted(Typography.title, Font.Bold), text, parent.width)
            color: page.theme.ink
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        BodyText {
            //% "Pick a recording and get a clean MP3 in seconds."
            text: L.text(QT_TRID_NOOP("home.subtitle"))
            Layout.fillWidth: true
        }
    }

    ImportCard {
        shell: page.shell
    }

    PlainButton {
        id: help

        objectName: "import-help"
        //% "Importing from other apps"
        text: L.text(QT_TRID_NOOP("import.voiceMemos"))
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

    RecentExports {
        converter: page.converter
        shell: page.shell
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
        //% "Everything stays on your device."
        text: L.text(QT_TRID_NOOP("privacy.short"))
        onClicked: page.shell.showPrivacy = true

        contentItem: PrivacyLine {
            opacity: privacyLine.down ? 0.6 : 1
            // The button speaks for its label.
            Accessible.ignored: true
        }
    }
}
