import QtQuick
import QtTest
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.Settings
import Tavrel.SettingsTests

// The privacy and support screen in its own sheet: the contact rows, deleting
// all local audio, and its direction.
Item {
    width: 100
    height: 100

    Component {
        id: privacySheetComponent
        PrivacySupportSheet {}
    }

    SettingsTestCase {
        name: "PrivacySupport"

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

        function test_screensFollowRightToLeftInEveryPresentation() {
            AppLanguageSettings.selection = "he"
            const sheet = present(privacySheetComponent, {})
            tryVerify(() => item(sheet, "privacy-support-view").LayoutMirroring.enabled)
            const feedback = tap(sheet, "email-feedback")
            const feedbackSheet = item(feedback, "email-feedback-sheet")
            tryVerify(() => feedbackSheet.visible)
            tryVerify(() => item(feedbackSheet, "feedback-view").LayoutMirroring.enabled)
        }
    }
}
