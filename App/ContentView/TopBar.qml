import QtQuick
import QtQuick.Layouts
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// The bar above the page: the app's mark, name and settings on home; the way
// back (or the mark while a conversion runs), the page title and the MP3
// badge elsewhere.
Item {
    id: bar

    required property ConverterModel converter
    required property ScreenShell shell

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property bool home: converter.screen === ConverterScreen.Home
    // The bar's text stops growing at the largest size below the
    // accessibility sizes.
    function capped(font) {
        return Typography.upTo(font, Typography.XXXLarge)
    }

    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(bar.width, 560) - 40
        spacing: 11

        AudioMark {
            visible: bar.home || bar.converter.isConverting
            size: 32
            Layout.leftMargin: bar.home ? 0 : 6
            Layout.rightMargin: bar.home ? 0 : 6
        }

        Text {
            objectName: "app-name"
            visible: bar.home
            text: AppIdentity.name
            font: bar.capped(Typography.adjusted(Typography.headline, Font.DemiBold))
            color: bar.theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        SymbolButton {
            objectName: "home"
            visible: !bar.home && !bar.converter.isConverting
            symbol: "chevron.backward"
            //% "Back"
            text: L.text(QT_TRID_NOOP("home.back"))
            // Where it goes back to: the home page, under the app's name.
            Accessible.description: AppIdentity.name
            onClicked: bar.converter.goHome()
        }

        Item {
            Layout.fillWidth: true
            implicitHeight: 44
        }

        Text {
            objectName: "page-title"
            visible: !bar.home
            text: {
                switch (bar.converter.screen) {
                case ConverterScreen.Result:
                    //% "Result"
                    return L.text(QT_TRID_NOOP("nav.result"))
                case ConverterScreen.Converting:
                    //% "Converting"
                    return L.text(QT_TRID_NOOP("nav.converting"))
                default:
                    //% "Configure"
                    return L.text(QT_TRID_NOOP("nav.configure"))
                }
            }
            font: bar.capped(Typography.adjusted(Typography.subheadline, Font.DemiBold))
            color: bar.theme.ink
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Item {
            visible: !bar.home
            Layout.fillWidth: true
        }

        FormatBadge {
            visible: !bar.home
            title: "MP3"
            active: true
            font: bar.capped(Typography.adjusted(Typography.caption, Font.Bold, true))
        }

        SymbolButton {
            objectName: "settings"
            visible: bar.home
            symbol: "slider.horizontal.3"
            //% "Settings"
            text: L.text(QT_TRID_NOOP("settings.title"))
            onClicked: bar.shell.showSettings = true
        }
    }
}
