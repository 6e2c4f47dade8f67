import QtQuick
import QtTest
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.SettingsTests

// The settings screen: every control and the screens behind it through the
// accessibility bridge, the theme rows, and the grabs of each screen it leads to.
Item {
    width: 100
    height: 100

    SettingsTestCase {
        name: "Settings"

        function checkAccessible(parent, cases) {
            for (const c of cases) {
                const control = item(parent, c.id)
                tryVerify(() => control.visible, 5000, c.id + " is shown")
                tryVerify(() => control.width > 0 && control.height > 0, 5000, c.id + " takes room")
                const face = harness.accessible(control)
                tryCompare(face, "role", c.role, 5000, c.id)
                tryVerify(() => face.name.length > 0, 5000, c.id + " has a name")
                tryVerify(() => control.enabled, 5000, c.id + " is enabled")
            }
        }

        function test_everyControlReachesTheAccessibilityBridge() {
            SettingsSupport.configure({
                "TavrelSupportEmail": "help@tavrel.example",
                "TavrelPrivacyURL": "https://tavrel.example/privacy",
                "TavrelSupportURL": "https://tavrel.example/support",
                "TavrelReviewURL": "https://store.example/app/id42?action=write-review",
                "TavrelLicenseAgreementURL": "https://store.example/legal/stdeula/",
                "TavrelOpenSourceURL": "https://tavrel.example/open-source/",
            })
            const sheet = openSettings()
            checkAccessible(sheet, [
                { id: "settings-done", role: Accessible.Button },
                { id: "language-settings", role: Accessible.Button },
                { id: "theme-studio", role: Accessible.RadioButton },
                { id: "theme-midnight", role: Accessible.RadioButton },
                { id: "rate-app", role: Accessible.Link },
                { id: "email-feedback", role: Accessible.Button },
                { id: "privacy-support", role: Accessible.Button },
                { id: "settings-import-help", role: Accessible.Button },
                // A disclosure tells whether it is open as its checked state.
                { id: "lame-license-toggle", role: Accessible.CheckBox },
                { id: "open-source-notices", role: Accessible.Link },
                { id: "rnnoise-license-toggle", role: Accessible.CheckBox },
                { id: "settings-version", role: Accessible.StaticText },
            ])
            tryCompare(harness.accessible(item(sheet, "theme-studio")), "checked", true)
            tryCompare(harness.accessible(item(sheet, "theme-midnight")), "checked", false)

            // A screen reader presses the controls through the bridge.
            verify(harness.pressAccessibly(item(sheet, "lame-license-toggle")))
            tryVerify(() => item(sheet, "lame-license-text").visible)
            tryCompare(harness.accessible(item(sheet, "lame-license-toggle")), "checked", true)
            verify(harness.pressAccessibly(item(sheet, "language-settings")))
            tryCompare(sheet.view, "depth", 2)
            tryCompare(sheet, "title", L.text("settings.language"))
            checkAccessible(sheet, [{ id: "settings-back", role: Accessible.Button }])
            checkAccessible(sheet.view.currentPage, [
                { id: "language-search", role: Accessible.EditableText },
                { id: "language-system", role: Accessible.RadioButton },
                { id: "language-en", role: Accessible.RadioButton },
                { id: "language-zh-Hans", role: Accessible.RadioButton },
                { id: "language-pt-BR", role: Accessible.RadioButton },
                { id: "language-ar", role: Accessible.RadioButton },
            ])
            verify(harness.pressAccessibly(item(sheet, "settings-back")))
            tryCompare(sheet.view, "depth", 1)

            verify(harness.pressAccessibly(item(sheet, "privacy-support")))
            tryCompare(sheet, "title", L.text("legal.title"))
            const privacy = sheet.view.currentPage
            checkAccessible(privacy, [
                { id: "delete-local-audio", role: Accessible.Button },
                { id: "license-agreement", role: Accessible.Link },
                { id: "privacy-policy", role: Accessible.Link },
                { id: "support-page", role: Accessible.Link },
                { id: "support-email", role: Accessible.Link },
                { id: "email-feedback", role: Accessible.Button },
            ])
            verify(harness.pressAccessibly(item(privacy, "delete-local-audio")))
            const alert = item(privacy, "delete-local-audio-alert")
            tryVerify(() => alert.visible)
            checkAccessible(alert, [
                { id: "delete-local-audio-confirm", role: Accessible.Button },
                { id: "delete-local-audio-cancel", role: Accessible.Button },
            ])
            verify(harness.pressAccessibly(item(alert, "delete-local-audio-cancel")))
            tryVerify(() => !alert.visible)

            const feedback = item(privacy, "email-feedback")
            verify(harness.pressAccessibly(feedback))
            const feedbackSheet = item(feedback, "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            checkAccessible(feedbackSheet, [
                { id: "compose-feedback", role: Accessible.Button },
                { id: "feedback-email-address", role: Accessible.StaticText },
                { id: "copy-feedback-email", role: Accessible.Button },
            ])
            verify(harness.pressAccessibly(item(feedbackSheet, "sheet-done")))
            tryVerify(() => !feedbackSheet.visible)

            verify(harness.pressAccessibly(item(sheet, "settings-done")))
            tryVerify(() => !sheet.visible)
        }

        function test_themeSwitchRedrawsEverythingAtOnce() {
            const sheet = openSettings()
            const studio = item(sheet, "theme-studio")
            const midnight = item(sheet, "theme-midnight")
            tryVerify(() => item(studio, "theme-check").opacity === 1)
            tryVerify(() => item(midnight, "theme-check").opacity === 0)
            const barPoint = [sheet.contentItem.width * 0.25, 4]
            tryVerify(() => Qt.colorEqual(SettingsSupport.pixel(sheet.contentItem, barPoint[0], barPoint[1]), AppThemes.studio.background))

            mouseClick(midnight)
            tryCompare(AppearanceSetting, "rawValue", "midnight")
            tryCompare(sheet.theme, "rawValue", "midnight")
            tryVerify(() => Qt.colorEqual(SettingsSupport.pixel(sheet.contentItem, barPoint[0], barPoint[1]), AppThemes.midnight.background))
            tryCompare(harness.accessible(midnight), "checked", true)
            tryCompare(harness.accessible(studio), "checked", false)
            tryVerify(() => item(midnight, "theme-check").opacity === 1)
            // Each swatch keeps its own theme's colours.
            tryVerify(() => Qt.colorEqual(item(studio, "theme-swatch").color, AppThemes.studio.background))
            tryVerify(() => Qt.colorEqual(item(studio, "theme-swatch-accent").color, AppThemes.studio.accent))
            tryVerify(() => Qt.colorEqual(item(midnight, "theme-swatch-accent").color, AppThemes.midnight.accent))

            mouseClick(midnight)
            tryCompare(AppearanceSetting, "rawValue", "midnight")
        }

        function test_aValueThatIsNoThemeChecksNoRow() {
            AppearanceSetting.rawValue = "dark"
            const sheet = openSettings()
            tryVerify(() => item(item(sheet, "theme-studio"), "theme-check").opacity === 0)
            tryVerify(() => item(item(sheet, "theme-midnight"), "theme-check").opacity === 0)
            tryCompare(sheet.theme, "rawValue", "studio")
            mouseClick(item(sheet, "theme-studio"))
            tryCompare(AppearanceSetting, "rawValue", "studio")
            tryVerify(() => item(item(sheet, "theme-studio"), "theme-check").opacity === 1)
        }

        function test_grabs_data() {
            return [
                { tag: "studio", theme: "studio", language: "system" },
                { tag: "midnight", theme: "midnight", language: "system" },
                { tag: "studio arabic", theme: "studio", language: "ar" },
                { tag: "midnight arabic", theme: "midnight", language: "ar" },
            ]
        }

        function test_grabs(data) {
            SettingsSupport.configure({
                "TavrelOperatorName": "Tavrel Audio",
                "TavrelSupportEmail": "help@tavrel.example",
                "TavrelPrivacyURL": "https://tavrel.example/privacy",
                "TavrelSupportURL": "https://tavrel.example/support",
                "TavrelReviewURL": "https://store.example/app/id42?action=write-review",
                "TavrelOpenSourceURL": "https://tavrel.example/open-source/",
            })
            AppearanceSetting.rawValue = data.theme
            AppLanguageSettings.selection = data.language
            const sheet = openSettings()
            grab("settings")

            tap(sheet, "language-settings")
            item(sheet, "language-search").text = data.language === "ar" ? "ar" : "en"
            grab("languages")
            tap(sheet, "settings-back")

            tap(sheet, "privacy-support")
            grab("privacy")
            const privacy = item(sheet, "privacy-support-view")
            privacy.contentY = Math.max(0, privacy.contentHeight - privacy.height)
            grab("privacy-contact")
            tap(sheet, "settings-back")

            tap(sheet, "email-feedback")
            const feedbackSheet = item(item(sheet, "email-feedback"), "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            grab("feedback")
            tap(feedbackSheet, "sheet-done")

            tap(sheet, "settings-import-help")
            tryVerify(() => item(sheet, "settings-import-help-sheet").visible)
            grab("import-help")
        }
    }
}
