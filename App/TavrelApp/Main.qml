import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.RegionalAgeGate
import Tavrel.Settings

// The app's one window: the converter screen for the app's model, in the
// stored theme and the chosen language's writing direction. A plain Window:
// loading a Controls style here would cost a large share of the first frame.
// Opened files and returns to the app reach the model in TavrelApp, outside
// this view, so they work whatever screen stands here.
Window {
    id: window

    required property ConverterModel converter
    required property RegionalAgeGate gate
    readonly property appTheme theme: AppearanceSetting.theme
    readonly property bool rightToLeft: AppLanguageSettings.isRightToLeft

    objectName: "main-window"
    // A phone's proportions at first; wider windows centre the page column.
    width: 440
    height: 900
    minimumWidth: 360
    minimumHeight: 480
    title: AppIdentity.name
    color: theme.background
    ThemeEnvironment.theme: theme

    // On the content item, which also holds the overlay of sheets and popups,
    // so that they are mirrored with the screen.
    Component.onCompleted: {
        contentItem.LayoutMirroring.enabled = Qt.binding(() => window.rightToLeft)
        contentItem.LayoutMirroring.childrenInherit = true
    }

    // Where the age gate applies, its screen stands in place of the converter
    // screen until the check allows it; the converter screen is then built anew.
    RegionalAgeGateView {
        anchors.fill: parent
        gate: window.gate
        // Qt 6.4's Loader cannot make components bound to this file, so what the
        // gate loads reaches the file's ids unbound.
        // qmllint disable unqualified
        content: Component {
            ContentView {
                converter: window.converter
            }
        }
        privacySheet: Component {
            PrivacySupportSheet {
                shown: true
                converter: window.converter
            }
        }
        // qmllint enable unqualified
    }

    AnnouncementRegion {}
}
