import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The converting page: the progress ring, the file being converted and its
// route to MP3.
ColumnLayout {
    id: page

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property bool hasInput: converter.input.isPresent

    spacing: 26

    Item {
        Layout.preferredHeight: 24
    }

    ProgressRing {
        Layout.alignment: Qt.AlignHCenter
        progress: page.converter.progress
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 10

        Text {
            Layout.fillWidth: true
            //% "Converting"
            text: L.text(QT_TRID_NOOP("converting"))
            font: Typography.fitting(Typography.adjusted(Typography.title2, Font.DemiBold), text, parent.width, Window.height / 3)
            color: page.theme.ink
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "converting-name"
            Layout.fillWidth: true
            text: page.hasInput ? FileNames.fileName(page.converter.input.url) : ""
            textFormat: Text.PlainText
            font: Typography.subheadline
            color: page.theme.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    Surface {
        objectName: "route-card"

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                FormatBadge {
                    objectName: "route-from"
                    title: page.hasInput ? ConverterPages.formatName(page.converter.input.url) : "M4A"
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
                FormatBadge {
                    objectName: "route-to"
                    title: "MP3"
                    active: true
                }
            }
            Text {
                Layout.fillWidth: true
                //% "Keep Tavrel open until the conversion is finished."
                text: L.text(QT_TRID_NOOP("foreground.hint"))
                font: Typography.subheadline
                color: page.theme.secondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    PrivacyLine {
        Layout.topMargin: 2
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: page.width
    }
}
