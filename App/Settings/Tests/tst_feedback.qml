import QtQuick
import QtTest
import Tavrel.Localization
import Tavrel.Settings
import Tavrel.SettingsTests

// The feedback sheet opened from the settings screen, with and without a usable
// address.
Item {
    width: 100
    height: 100

    SettingsTestCase {
        name: "Feedback"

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
    }
}
