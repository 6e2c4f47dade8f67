import QtQuick
import QtQuick.Controls.Basic
import Tavrel.DesignSystem
import Tavrel.Localization

// The app's one window, in the stored theme and the chosen language's locale
// and writing direction.
ApplicationWindow {
    id: window

    readonly property appTheme theme: AppearanceSetting.theme

    objectName: "main-window"
    width: 430
    height: 900
    visible: true
    title: AppIdentity.name
    color: theme.background
    locale: AppLanguageSettings.locale
    ThemeEnvironment.theme: theme

    // Stock controls follow the theme's light or dark scheme.
    palette.window: theme.background
    palette.windowText: theme.ink
    palette.base: theme.surface
    palette.text: theme.ink
    palette.button: theme.inset
    palette.buttonText: theme.ink
    palette.highlight: theme.accent
    palette.highlightedText: theme.onAccent
    palette.placeholderText: theme.secondary

    ComponentGallery {
        anchors.fill: parent
        LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
        LayoutMirroring.childrenInherit: true
    }
}
