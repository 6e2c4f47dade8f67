import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The app's one window: the converter screen for the app's model, in the
// stored theme and the chosen language's writing direction. A plain Window:
// loading a Controls style here would cost a large share of the first frame.
// Opened files and returns to the app reach the model in TavrelApp, outside
// this view, so they work whatever screen stands here.
Window {
    id: window

    required property ConverterModel converter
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

    ContentView {
        anchors.fill: parent
        converter: window.converter
    }
}
