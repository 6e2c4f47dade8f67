import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings
import Tavrel.SettingsTests

// The settings screens in a window like the app's (stored theme, the chosen
// language's direction), on a real model with a temporary library and inbox.
Item {
    id: root

    width: 100
    height: 100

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

    Component {
        id: contentViewComponent
        ContentView {
            anchors.fill: parent
        }
    }

    Component {
        id: settingsSheetComponent
        SettingsSheet {}
    }

    Component {
        id: privacySheetComponent
        PrivacySupportSheet {}
    }

    Component {
        id: helpSheetComponent
        ImportHelpSheet {}
    }

    TestCase {
        id: test

        name: "Settings"
        when: windowShown

        property var window: null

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
            window = createTemporaryObject(windowComponent, root)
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
            tryVerify(() => control.visible && control.enabled, 5000, identifier + " can be tapped")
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

        function test_theImportHelpShowsThreeStepsAndOpensAboveSettings() {
            const sheet = openSettings()
            tap(sheet, "settings-import-help")
            const help = item(sheet, "settings-import-help-sheet")
            tryVerify(() => help.visible)
            const titles = ["import.step1", "import.step2", "import.step3"]
            for (let n = 1; n <= 3; ++n) {
                const step = item(help, "import-step-" + n)
                tryCompare(item(step, "import-step-badge"), "text", String(n))
                tryCompare(item(step, "import-step-title"), "text", L.text(titles[n - 1]))
            }
            tryVerify(() => !findChild(help, "import-step-4"))
            const page = item(help, "import-help-view")
            const privacy = item(help, "import-help-privacy")
            const steps = item(help, "import-step-3")
            tryVerify(() => privacy.mapToItem(page.contentItem, 0, 0).y > steps.mapToItem(page.contentItem, 0, 0).y)

            // Its Done closes only the help.
            tap(help, "sheet-done")
            tryVerify(() => !help.visible)
            tryVerify(() => sheet.visible)
        }

        function test_languageFilterKeepsSystemFirst_data() {
            return [
                { tag: "empty", search: "", count: 51 },
                { tag: "blanks", search: " \n ", count: 51 },
                { tag: "english", search: "ENGLISH", codes: ["system", "en", "en-AU", "en-GB", "en-CA"] },
                { tag: "ja", search: "ja", codes: ["system", "ja", "gu", "pa"] },
                { tag: "nothing", search: "klingon", codes: ["system"] },
            ]
        }

        function test_languageFilterKeepsSystemFirst(data) {
            const sheet = openSettings()
            tap(sheet, "language-settings")
            const list = item(sheet, "language-list")
            item(list, "language-search").text = data.search
            const rows = []
            const column = findChild(list, "language-system").parent
            column.forceLayout()
            for (let i = 0; i < column.children.length; ++i) {
                const child = column.children[i]
                if (child.objectName.startsWith("language-") && child.code !== undefined)
                    rows.push({ code: child.code, y: child.y })
            }
            rows.sort((a, b) => a.y - b.y)
            const codes = rows.map(row => row.code)
            tryCompare(live(() => codes[0]), "value", "system")
            if (data.codes)
                tryCompare(live(() => codes), "value", data.codes)
            else
                tryCompare(codes, "length", data.count)
        }

        function test_choosingArabicTurnsTheScreensRightToLeftAtOnce() {
            openWindow()
            const sheet = present(settingsSheetComponent, { converter: SettingsSupport.makeModel() })
            const languageRow = item(sheet, "language-settings")
            tryCompare(item(languageRow, "card-value"), "text", L.text("settings.languageSystem"))
            tap(sheet, "language-settings")
            const list = sheet.view.currentPage
            tryCompare(list, "objectName", "language-list")
            item(list, "language-search").text = "a"
            tap(list, "language-ar")

            tryCompare(AppLanguageSettings, "selection", "ar")
            tryCompare(AppLanguageSettings, "language", "ar")
            // The list stays open with its search, mirrored, and the check moved.
            tryCompare(sheet.view, "depth", 2)
            tryCompare(item(list, "language-search"), "text", "a")
            tryVerify(() => list.LayoutMirroring.enabled)
            tryVerify(() => sheet.view.LayoutMirroring.enabled)
            tryCompare(harness.accessible(item(list, "language-ar")), "checked", true)
            tryCompare(harness.accessible(item(list, "language-system")), "checked", false)
            tryVerify(() => item(item(list, "language-ar"), "language-check").visible)
            const back = item(sheet, "settings-back")
            tryVerify(() => back.mapToItem(null, 0, 0).x > window.width / 2, 5000, "the back button stands on the right")

            tap(sheet, "settings-back")
            const value = item(item(sheet, "language-settings"), "card-value")
            tryCompare(value, "text", "العربية")
            tryVerify(() => value.mapToItem(null, 0, 0).x < window.width / 2, 5000, "the value stands on the left")

            // Tapping the chosen row again changes nothing.
            tap(sheet, "language-settings")
            tap(sheet.view.currentPage, "language-ar")
            tryCompare(AppLanguageSettings, "selection", "ar")
            tap(sheet, "settings-back")

            tap(sheet, "settings-done")
            tryVerify(() => !sheet.visible)
            tryVerify(() => window.host.LayoutMirroring.enabled)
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

        function test_footerAndNotices() {
            const sheet = openSettings()
            tryCompare(item(sheet, "settings-version"), "text", AppIdentity.name + " · 2.4")
            const lame = item(sheet, "lame-license-text")
            tryVerify(() => !lame.visible)
            tap(sheet, "lame-license-toggle")
            tryVerify(() => lame.text.indexOf("Upstream-Name: LAME") >= 0)
            tryVerify(() => lame.text.indexOf("GNU LIBRARY GENERAL PUBLIC LICENSE") >= 0)
            tryCompare(lame, "textFormat", TextEdit.PlainText)
            tap(sheet, "lame-license-toggle")
            tryVerify(() => !lame.visible)
            tap(sheet, "rnnoise-license-toggle")
            const rnnoise = item(sheet, "rnnoise-license-text")
            tryVerify(() => rnnoise.text.indexOf("Jean-Marc Valin") >= 0)
            reveal(rnnoise)
            grab("settings-about")
        }

        function test_aMissingNoticeShowsTheFallback() {
            verify(SettingsSupport.useNoticesWithout("RNNOISE-LICENSE"))
            const sheet = openSettings()
            tap(sheet, "rnnoise-license-toggle")
            tryCompare(item(sheet, "rnnoise-license-text"), "text", OpenSourceNotices.fallbackText)
            tap(sheet, "lame-license-toggle")
            tryVerify(() => item(sheet, "lame-license-text").text.indexOf("LAME") >= 0)

            verify(SettingsSupport.useNoticesWithout("LAME-LICENSE"))
            // The text is read again each time a group opens.
            tap(sheet, "lame-license-toggle")
            tap(sheet, "lame-license-toggle")
            tryCompare(item(sheet, "lame-license-text"), "text", OpenSourceNotices.fallbackText)
        }

        function test_storeAndNoticeRowsNeedTheBuildsAddresses() {
            const sheet = openSettings()
            tryVerify(() => !item(sheet, "rate-app").visible)
            tryVerify(() => !item(sheet, "open-source-notices").visible)
            tryVerify(() => item(sheet, "email-feedback").visible)
            tap(sheet, "privacy-support")
            tryVerify(() => !item(sheet, "license-agreement").visible)

            SettingsSupport.configure({
                "TavrelReviewURL": "https://store.example/app/id42?action=write-review",
                "TavrelLicenseAgreementURL": "https://store.example/legal/internet-services/itunes/dev/stdeula/",
                "TavrelOpenSourceURL": "https://tavrel.example/open-source/",
            })
            tap(sheet, "license-agreement")
            tap(sheet, "settings-back")
            tap(sheet, "rate-app")
            tap(sheet, "open-source-notices")
            tryCompare(SettingsSupport, "openedUrls", [
                "https://store.example/legal/internet-services/itunes/dev/stdeula/",
                "https://store.example/app/id42?action=write-review",
                "https://tavrel.example/open-source/",
            ])
        }

        function test_privacyContactRowsFollowTheConfiguration_data() {
            const full = {
                "TavrelOperatorName": " <b>Tavrel</b> & Co\n",
                "TavrelPrivacyURL": "https://tavrel.example/privacy",
                "TavrelSupportURL": "https://tavrel.example/support",
                "TavrelSupportEmail": "help@tavrel.example",
            }
            return [
                { tag: "everything", info: full, operator: "<b>Tavrel</b> & Co",
                  shown: ["privacy-policy", "support-page", "support-email"], note: false },
                { tag: "no operator, no support page",
                  info: { "TavrelPrivacyURL": full.TavrelPrivacyURL, "TavrelSupportEmail": full.TavrelSupportEmail },
                  operator: "", shown: ["privacy-policy", "support-email"], note: false },
                { tag: "blank in the address", info: Object.assign({}, full, { "TavrelSupportEmail": "help @tavrel.example" }),
                  operator: "<b>Tavrel</b> & Co", shown: ["privacy-policy", "support-page"], note: true },
                { tag: "plain http policy", info: Object.assign({}, full, { "TavrelPrivacyURL": "http://tavrel.example/privacy" }),
                  operator: "<b>Tavrel</b> & Co", shown: ["support-page", "support-email"], note: true },
                { tag: "wrong types", info: { "TavrelOperatorName": 3, "TavrelPrivacyURL": true, "TavrelSupportEmail": [] },
                  operator: "", shown: [], note: true },
            ]
        }

        function test_privacyContactRowsFollowTheConfiguration(data) {
            SettingsSupport.configure(data.info)
            const sheet = present(privacySheetComponent, {})
            // Created without a model: no deletion.
            tryVerify(() => !item(sheet, "delete-local-audio").visible)
            const name = item(sheet, "operator-name")
            tryCompare(name, "visible", data.operator !== "")
            tryCompare(name, "text", data.operator)
            tryCompare(name, "textFormat", TextEdit.PlainText)
            for (const link of ["privacy-policy", "support-page", "support-email"])
                tryCompare(item(sheet, link), "visible", data.shown.indexOf(link) >= 0, 5000, link)
            tryCompare(item(sheet, "contact-not-configured"), "visible", data.note)
            tryVerify(() => item(sheet, "email-feedback").visible)
            for (const link of data.shown)
                tap(sheet, link)
            const expected = { "privacy-policy": data.info.TavrelPrivacyURL, "support-page": data.info.TavrelSupportURL,
                               "support-email": "mailto:help@tavrel.example" }
            tryCompare(SettingsSupport, "openedUrls", data.shown.map(link => expected[link]))
        }

        function test_deletingAllLocalAudioEmptiesTheLibraryAndTheInbox() {
            openWindow()
            const model = SettingsSupport.makeModel()
            verify(SettingsSupport.importAndConvert())
            verify(SettingsSupport.addInboxEntry("Shared memo.m4a"))
            tryVerify(() => SettingsSupport.libraryContents().some(path => path.startsWith("Imports/")))
            tryVerify(() => SettingsSupport.libraryContents().some(path => path.startsWith("Exports/") && path.endsWith(".mp3")))
            tryCompare(SettingsSupport.inboxContents(), "length", 2)

            const sheet = present(privacySheetComponent, { converter: model })
            const feedback = item(sheet, "privacy-feedback")
            tryVerify(() => !feedback.visible)
            tap(sheet, "delete-local-audio")
            const alert = item(sheet, "delete-local-audio-alert")
            tryVerify(() => alert.visible)
            tryCompare(item(alert, "alert-title"), "text", L.text("legal.deleteTitle"))
            tryCompare(item(alert, "alert-message"), "text", L.text("legal.deleteDetail"))
            grab("privacy-delete")

            // Cancelling changes nothing.
            tap(alert, "delete-local-audio-cancel")
            tryVerify(() => !alert.visible)
            tryVerify(() => !feedback.visible)
            tryVerify(() => SettingsSupport.libraryContents().length > 0)

            tap(sheet, "delete-local-audio")
            tryVerify(() => alert.visible)
            tap(alert, "delete-local-audio-confirm")
            tryVerify(() => !alert.visible)
            tryCompare(live(() => SettingsSupport.libraryContents()), "value", [])
            tryCompare(live(() => SettingsSupport.inboxContents()), "value", [])
            tryCompare(model, "screen", ConverterScreen.Home)
            tryCompare(model.history, "count", 0)
            tryVerify(() => feedback.visible)
            tryCompare(feedback, "text", L.text("legal.deleted"))

            // A cancelled second request leaves the earlier result in place.
            tap(sheet, "delete-local-audio")
            tryVerify(() => alert.visible)
            tap(alert, "delete-local-audio-cancel")
            tryVerify(() => !alert.visible)
            tryCompare(feedback, "text", L.text("legal.deleted"))
        }

        function test_deletionIsRefusedWhileTheModelIsBusy() {
            openWindow()
            const model = SettingsSupport.makeModel()
            const sheet = present(privacySheetComponent, { converter: model })
            const button = item(sheet, "delete-local-audio")
            verify(SettingsSupport.holdConversion())
            tryVerify(() => !button.enabled)
            mouseClick(button)
            tryVerify(() => !item(sheet, "delete-local-audio-alert").visible)
            SettingsSupport.releaseConversion()
            tryVerify(() => button.enabled)
            const exports = SettingsSupport.libraryContents().filter(path => path.startsWith("Exports/"))
            tryVerify(() => exports.some(path => path.endsWith(".mp3")))

            // Busy again between the request and the confirmation.
            tap(sheet, "delete-local-audio")
            const alert = item(sheet, "delete-local-audio-alert")
            tryVerify(() => alert.visible)
            verify(SettingsSupport.holdConversion())
            tap(alert, "delete-local-audio-confirm")
            tryVerify(() => !alert.visible)
            tryCompare(item(sheet, "privacy-feedback"), "text", L.text("legal.actionFailed"))
            // Nothing was deleted: the earlier export and the held import remain.
            const now = SettingsSupport.libraryContents()
            tryVerify(() => exports.every(path => now.indexOf(path) >= 0))
            tryVerify(() => now.some(path => path.startsWith("Imports/") && path.endsWith(".wav")), 5000, JSON.stringify(now))
            SettingsSupport.releaseConversion()
        }

        function test_feedbackSheetOpensTheMailProgramAndCopiesTheAddress() {
            SettingsSupport.configure({ "TavrelSupportEmail": " help@tavrel.example ", "CFBundleShortVersionString": "2.4" })
            SettingsSupport.clearClipboard()
            const sheet = openSettings()
            tap(sheet, "email-feedback")
            const feedbackSheet = item(item(sheet, "email-feedback"), "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            tryCompare(feedbackSheet, "title", L.text("feedback.title"))
            tryCompare(item(feedbackSheet, "feedback-email-address"), "text", "help@tavrel.example")
            tryVerify(() => !item(feedbackSheet, "feedback-not-configured").visible)

            tap(feedbackSheet, "compose-feedback")
            tryCompare(SettingsSupport, "openedUrls", [FeedbackConfiguration.emailURL])
            tryVerify(() => SettingsSupport.openedUrls[0].startsWith("mailto:help@tavrel.example?subject="))

            // No mail program: the address and the copy button stay.
            SettingsSupport.opensUrls = false
            tap(feedbackSheet, "compose-feedback")
            tryCompare(SettingsSupport.openedUrls, "length", 2)
            tryVerify(() => feedbackSheet.visible)
            tryVerify(() => item(feedbackSheet, "feedback-email-address").visible)
            const copy = tap(feedbackSheet, "copy-feedback-email")
            tryCompare(live(() => SettingsSupport.clipboardText()), "value", "help@tavrel.example")
            tryCompare(copy, "text", L.text("feedback.copied"))
            tryCompare(item(copy, "copy-feedback-symbol"), "name", "checkmark")
            mouseClick(copy)
            tryCompare(copy, "text", L.text("feedback.copied"))
            grab("feedback-copied")

            // Reopened, the sheet starts with the copy label again.
            tap(feedbackSheet, "sheet-done")
            tryVerify(() => !feedbackSheet.visible)
            tap(sheet, "email-feedback")
            tryVerify(() => feedbackSheet.visible)
            tryCompare(item(feedbackSheet, "copy-feedback-email"), "text", L.text("feedback.copyEmail"))
        }

        function test_feedbackSheetWithoutAUsableAddress_data() {
            return [
                { tag: "none", info: {} },
                { tag: "query character", info: { "TavrelSupportEmail": "help?x@tavrel.example" } },
                { tag: "blank", info: { "TavrelSupportEmail": "help @tavrel.example" } },
            ]
        }

        function test_feedbackSheetWithoutAUsableAddress(data) {
            SettingsSupport.configure(data.info)
            const sheet = openSettings()
            tap(sheet, "email-feedback")
            const feedbackSheet = item(item(sheet, "email-feedback"), "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            tryVerify(() => item(feedbackSheet, "feedback-not-configured").visible)
            for (const hidden of ["compose-feedback", "feedback-email-address", "copy-feedback-email"])
                tryVerify(() => !item(feedbackSheet, hidden).visible, 5000, hidden)
        }

        function test_screensFollowRightToLeftInEveryPresentation() {
            AppLanguageSettings.selection = "he"
            const sheet = present(privacySheetComponent, {})
            tryVerify(() => item(sheet, "privacy-support-view").LayoutMirroring.enabled)
            const feedback = tap(sheet, "email-feedback")
            const feedbackSheet = item(feedback, "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            tryVerify(() => item(feedbackSheet, "feedback-view").LayoutMirroring.enabled)
        }

        // The converter screen opens these screens from its controls.
        function openScreen() {
            openWindow()
            const view = createTemporaryObject(contentViewComponent, window.host, { converter: SettingsSupport.makeModel() })
            tryVerify(() => view)
            return view
        }

        function test_theConverterScreenLeadsToEachScreen_data() {
            return [
                { tag: "settings button", control: "settings", sheet: "settings-sheet", content: "settings-view" },
                { tag: "help row", control: "import-help", sheet: "import-help-sheet", content: "import-help-view" },
                { tag: "privacy line", control: "privacy-line", sheet: "privacy-sheet", content: "delete-local-audio" },
            ]
        }

        function test_theConverterScreenLeadsToEachScreen(data) {
            const view = openScreen()
            tap(view, data.control)
            const sheet = item(view, data.sheet)
            tryVerify(() => sheet.visible)
            tryVerify(() => item(sheet, data.content).visible)
            tap(sheet, data.sheet === "settings-sheet" ? "settings-done" : "sheet-done")
            tryVerify(() => !sheet.visible)
        }

        function test_theErrorAlertsFeedbackOpensTheFeedbackSheet() {
            SettingsSupport.configure({ "TavrelSupportEmail": "help@tavrel.example" })
            const view = openScreen()
            view.converter.errorMessage = "Disk full"
            const alert = item(view, "error-alert")
            tryVerify(() => alert.visible)
            tap(alert, "error-feedback")
            const sheet = item(view, "feedback-sheet")
            tryVerify(() => sheet.visible)
            tryCompare(sheet, "title", L.text("feedback.title"))
            tryVerify(() => item(sheet, "compose-feedback").visible)
        }

        function test_languageAndThemeChosenInSettingsReachTheWholeScreen() {
            const view = openScreen()
            const gear = item(view, "settings")
            tryVerify(() => gear.mapToItem(null, 0, 0).x > window.width / 2)
            tap(view, "settings")
            const sheet = item(view, "settings-sheet")
            tryVerify(() => sheet.visible)
            tap(sheet, "theme-midnight")
            tap(sheet, "language-settings")
            tap(sheet.view.currentPage, "language-ur")
            tap(sheet, "settings-back")
            tap(sheet, "settings-done")
            tryVerify(() => !sheet.visible)

            tryVerify(() => view.LayoutMirroring.enabled)
            tryVerify(() => gear.mapToItem(null, 0, 0).x < window.width / 2, 5000, "the settings button moved to the left")
            tryCompare(view.theme, "rawValue", "midnight")
            tryVerify(() => Qt.colorEqual(SettingsSupport.pixel(view, 16, view.height - 4), AppThemes.midnight.background))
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
