import QtQuick
import Tavrel.DesignSystem
import Tavrel.Localization

// The app's one window, in the stored theme and the chosen language's writing
// direction. A plain Window: the components are built on the control
// templates, and loading the Controls style here would cost a large share of
// the first frame.
Window {
    id: window

    readonly property appTheme theme: AppearanceSetting.theme

    objectName: "main-window"
    width: 430
    height: 900
    visible: true
    title: AppIdentity.name
    color: theme.background
    ThemeEnvironment.theme: theme

    ComponentGallery {
        anchors.fill: parent
        LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
        LayoutMirroring.childrenInherit: true
    }
}
