import QtQuick
import QtTest
import Tavrel.Localization
import Tavrel.SettingsTests

// The language list pushed from the settings screen: its filter and a choice
// that takes effect at once.
Item {
    width: 100
    height: 100

    SettingsTestCase {
        name: "LanguageList"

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
            // The codes of the rows from the top, read anew on each call.
            const codes = () => {
                const rows = []
                const column = findChild(list, "language-system").parent
                column.forceLayout()
                for (let i = 0; i < column.children.length; ++i) {
                    const child = column.children[i]
                    if (child.objectName.startsWith("language-") && child.code !== undefined)
                        rows.push({ code: child.code, y: child.y })
                }
                rows.sort((a, b) => a.y - b.y)
                return rows.map(row => row.code)
            }
            tryCompare(live(() => codes()[0]), "value", "system")
            if (data.codes)
                tryCompare(live(codes), "value", data.codes)
            else
                tryCompare(live(() => codes().length), "value", data.count)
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
    }
}
