pragma Singleton
import QtQml

// Colours the presentations add to a theme's nine roles.
QtObject {
    // Text of destructive buttons, readable on the theme's surface.
    function destructive(theme) {
        return theme.isDark ? "#FF6961" : "#C8102E"
    }
}
