import QtQuick
import Tavrel.DesignSystem

// A small section heading. The title is shown as given: callers pass text
// they have already looked up.
Text {
    required property string title

    readonly property appTheme theme: ThemeEnvironment.theme

    text: title
    font: Typography.adjusted(Typography.caption2, Font.DemiBold, true, 1.4)
    color: theme.secondary
}
