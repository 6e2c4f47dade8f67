import QtQuick
import QtTest
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings
import Tavrel.SettingsTests

// A test case over the settings screens in a window like the app's (stored
// theme, the chosen language's direction), on a real model with a temporary
// library and inbox. Place it inside an Item that is the test window's root.
TestCase {
    when: windowShown

    property var window: null
    // The settings sheet, also for the tests that present it themselves.
    readonly property Component settingsSheetComponent: Component {
        SettingsSheet {}
    }

    Component {
        id: windowComponent

        Window {
            readonly property appTheme theme: AppearanceSetting.theme
            readonly property alias host: host

            width: 430
            height: 900
            visible: true
            color: theme.background
            ThemeEnvironment.theme: theme

            Item {
                id: host

                anchors.fill: parent
                LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
                LayoutMirroring.childrenInherit: true
            }
        }
    }

    // An object whose `value` reads `read()` anew each time it is asked,
    // so that tryCompare waits for any expression: tryCompare(live(() => …), "value", expected).
    function live(read) {
        return { get value() { return read() } }
    }

    function init() {
        window = null
        SettingsSupport.resetSettings()
        SettingsSupport.configure({ "CFBundleShortVersionString": "2.4", "CFBundleVersion": "17" })
        SettingsSupport.forgetOpenedUrls()
        SettingsSupport.opensUrls = true
        SettingsSupport.useShippedNotices()
    }

    function cleanup() {
        SettingsSupport.stopWork()
        SettingsSupport.resetSettings()
    }

    function openWindow() {
        window = createTemporaryObject(windowComponent, parent)
        tryVerify(() => window)
        tryVerify(() => window.visible && window.contentItem.width > 0)
        return window
    }

    function present(component, properties) {
        if (!window)
            openWindow()
        const sheet = createTemporaryObject(component, window.host, Object.assign({ shown: true }, properties))
        tryVerify(() => sheet)
        tryVerify(() => sheet.visible)
        return sheet
    }

    function openSettings() {
        openWindow()
        return present(settingsSheetComponent, { converter: SettingsSupport.makeModel() })
    }

    // Popups hold their drawn items under their content item.
    function item(parent, identifier) {
        const start = parent.children === undefined && parent.contentItem ? parent.contentItem : parent
        let found = null
        tryVerify(() => (found = findChild(start, identifier) || findChild(parent, identifier)), 5000, identifier)
        return found
    }

    function tap(parent, identifier) {
        const control = item(parent, identifier)
        tryVerify(() => control.visible && control.enabled && control.width > 0 && control.height > 0, 5000,
                  identifier + " can be tapped")
        reveal(control)
        mouseClick(control)
        return control
    }

    function scrollViewOf(control) {
        for (let p = control.parent; p; p = p.parent) {
            if (p.contentY !== undefined && p.flicking !== undefined)
                return p
        }
        return null
    }

    // Scrolls a control's page so that the control is in view, as a user
    // would before tapping it.
    function reveal(control) {
        // Columns place their items when the scene is next drawn; place them now.
        for (let p = control.parent; p; p = p.parent) {
            if (typeof p.forceLayout === "function")
                p.forceLayout()
        }
        const page = scrollViewOf(control)
        if (!page)
            return
        const y = control.mapToItem(page.contentItem, 0, 0).y
        if (y >= page.contentY && y + control.height <= page.contentY + page.height)
            return
        page.contentY = Math.max(0, Math.min(y - 40, page.contentHeight - page.height))
    }

    function grab(identifier) {
        const theme = AppearanceSetting.rawValue
        const suffix = AppLanguageSettings.language === "ar" ? "-ar" : ""
        verify(harness.grab(window.contentItem, identifier + "-" + theme + suffix))
    }
}
