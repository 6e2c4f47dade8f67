import QtQuick
import QtTest
import Tavrel.Localization
import Tavrel.Settings
import Tavrel.SettingsTests

// The settings screen's footer, the open-source notices and the rows that need
// the build's addresses (store, notices, licence agreement).
Item {
    width: 100
    height: 100

    SettingsTestCase {
        name: "Notices"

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
    }
}
