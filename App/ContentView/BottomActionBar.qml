import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Export
import Tavrel.Localization

// The bar under the page: the estimate and the convert button on configure,
// cancel while converting, the export button on a result; nothing on home.
Rectangle {
    id: bar

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property int screen: converter.screen
    // The bar's text stops growing at the first accessibility size.
    function capped(font) {
        return Typography.upTo(font, Typography.Accessibility1)
    }

    // Says the estimate an option change gave, once the change is done.
    function sayEstimate() {
        if (screen === ConverterScreen.Configure)
            Announcer.announce(estimate.Accessible.name)
    }

    color: theme.background
    visible: screen !== ConverterScreen.Home && (screen !== ConverterScreen.Result || converter.result.isPresent)
    implicitHeight: visible ? column.implicitHeight + 28 : 0

    Connections {
        target: bar.converter
        function onQualityChanged() {
            Qt.callLater(bar.sayEstimate) // qmllint disable type
        }
        function onNoiseReductionChanged() {
            Qt.callLater(bar.sayEstimate) // qmllint disable type
        }
        function onVoiceEnhancementChanged() {
            Qt.callLater(bar.sayEstimate) // qmllint disable type
        }
    }

    ColumnLayout {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(bar.width, 560) - 48
        spacing: 12

        RowLayout {
            visible: bar.screen === ConverterScreen.Configure
            Layout.fillWidth: true

            Text {
                //% "Estimated size"
                text: L.text(QT_TRID_NOOP("estimate.title"))
                font: bar.capped(Typography.caption)
                color: bar.theme.secondary
            }
            Item {
                Layout.fillWidth: true
            }
            Text {
                id: estimate

                objectName: "estimate"
                text: L.live("≈ " + bar.converter.size(bar.converter.estimatedBytes))
                font: bar.capped(Typography.adjusted(Typography.subheadline, Font.DemiBold))
                color: bar.theme.ink
                Accessible.role: Accessible.StaticText
                //% "Estimated size"
                Accessible.name: L.text(QT_TRID_NOOP("estimate.title")) + " " + text
            }
        }

        PrimaryButton {
            id: convert

            objectName: "convert"
            visible: bar.screen === ConverterScreen.Configure
            //% "Convert to MP3"
            text: L.text(QT_TRID_NOOP("convert.button"))
            font: bar.capped(Typography.adjusted(Typography.body, Font.DemiBold))
            enabled: !bar.converter.isBusy
            onClicked: bar.converter.convert()

            contentItem: RowLayout {
                Text {
                    text: convert.text
                    font: convert.font
                    color: convert.foreground
                    // A long translation wraps rather than being cut.
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                }
                SymbolIcon {
                    name: "arrow.forward"
                    color: convert.foreground
                }
            }
        }

        SecondaryButton {
            objectName: "cancel-conversion"
            visible: bar.screen === ConverterScreen.Converting
            //% "Cancel"
            text: L.text(QT_TRID_NOOP("cancel"))
            font: bar.capped(Typography.adjusted(Typography.subheadline, Font.DemiBold))
            onClicked: bar.converter.cancel()
        }

        Loader {
            Layout.fillWidth: true
            active: bar.screen === ConverterScreen.Result && bar.converter.result.isPresent
            visible: active
            // Qt 6.4's Loader cannot make components bound to this file, so what it
            // loads reaches the file's ids unbound.
            // qmllint disable unqualified
            sourceComponent: FullExportButton {
                url: bar.converter.result.url
                font: bar.capped(Typography.adjusted(Typography.body, Font.DemiBold))
            }
            // qmllint enable unqualified
        }
    }
}
