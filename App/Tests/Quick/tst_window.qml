import QtQuick
import QtTest
import Tavrel.DesignSystem
import Tavrel.Localization

// The app's window: the stored theme, the chosen language's direction, and
// texts that follow a change of language.
Item {
    id: root

    width: 100
    height: 100

    TestCase {
        name: "Window"
        when: windowShown

        property var window: null

        function openWindow() {
            const component = Qt.createComponent(mainViewUrl)
            compare(component.status, Component.Ready, component.errorString())
            window = component.createObject(null)
            verify(window)
            // No wait for a frame: the window grab draws one itself.
            tryVerify(() => window.visible && window.contentItem.width > 0)
            return window
        }

        function cleanup() {
            if (window)
                window.destroy()
            window = null
            AppearanceSetting.rawValue = "studio"
            AppLanguageSettings.selection = "system"
        }

        function test_showsTheStoredTheme_data() {
            return [
                { tag: "studio", stored: "studio", theme: "studio" },
                { tag: "midnight", stored: "midnight", theme: "midnight" },
                { tag: "not a theme", stored: "dark", theme: "studio" },
            ]
        }

        function test_showsTheStoredTheme(data) {
            AppearanceSetting.rawValue = data.stored
            openWindow()
            const theme = AppThemes.fromRawValue(data.theme)
            compare(AppearanceSetting.rawValue, data.stored)
            compare(window.theme.rawValue, data.theme)
            verify(Qt.colorEqual(window.color, theme.background))
            const card = findChild(window.contentItem, "gallery-surface")
            verify(card)
            verify(Qt.colorEqual(findChild(card, "surface-background").color, theme.surface))

            verify(windowGrabber.grab(window.contentItem))
            verify(Qt.colorEqual(windowGrabber.pixel(2, 2), theme.background))
            verify(windowGrabber.save(artefactFolder + "/window-" + data.tag.replace(/ /g, "-") + ".png"))
        }

        function test_switchesThemeWithoutARestart() {
            openWindow()
            const background = findChild(findChild(window.contentItem, "gallery-surface"), "surface-background")
            verify(Qt.colorEqual(background.color, AppThemes.studio.surface))
            AppearanceSetting.rawValue = "midnight"
            verify(Qt.colorEqual(background.color, AppThemes.midnight.surface))
            verify(Qt.colorEqual(window.color, AppThemes.midnight.background))
            compare(background.radius, 16)
        }

        function test_laysOutRightToLeftForArabicHebrewAndUrdu_data() {
            return [
                { tag: "ar", rightToLeft: true },
                { tag: "he", rightToLeft: true },
                { tag: "ur", rightToLeft: true },
                { tag: "de", rightToLeft: false },
                { tag: "en", rightToLeft: false },
            ]
        }

        function test_laysOutRightToLeftForArabicHebrewAndUrdu(data) {
            openWindow()
            const gallery = findChild(window.contentItem, "component-gallery")
            AppLanguageSettings.selection = data.tag
            compare(AppLanguageSettings.language, data.tag)
            compare(gallery.LayoutMirroring.enabled, data.rightToLeft)
            compare(Qt.application.layoutDirection, data.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight)
            compare(AppLanguageSettings.locale.name.split("_")[0], data.tag)
        }

        Component {
            id: observer

            QtObject {
                // Counted outside the binding system, so counting is no dependency.
                readonly property var counter: ({ evaluations: 0 })
                property string text: {
                    counter.evaluations += 1
                    return L.text("app.name")
                }
                property string number: L.format("repair.found", 3)
            }
        }

        function test_lookupsFollowTheLanguage() {
            const texts = createTemporaryObject(observer, root)
            compare(texts.text, "Tavrel")
            compare(texts.number, "3 clicks found")
            const before = texts.counter.evaluations
            AppLanguageSettings.selection = "de"
            // Looked up again, now in the German table.
            compare(texts.counter.evaluations, before + 1)
            compare(texts.text, "Tavrel")
            compare(texts.number, "3 Knackser gefunden")
            AppLanguageSettings.selection = "de"
            compare(texts.counter.evaluations, before + 1)
        }

        function test_namesTheAppInTheWindow() {
            openWindow()
            const name = findChild(window.contentItem, "app-name")
            verify(name)
            compare(name.text, AppIdentity.name)
            compare(window.title, "Tavrel")
            compare(AppIdentity.version, "1.0.1")
            compare(findChild(window.contentItem, "gallery-mark").Accessible.ignored, true)
        }
    }
}
