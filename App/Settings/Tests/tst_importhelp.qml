import QtQuick
import QtTest
import Tavrel.Localization

// The import help, opened from the settings screen.
Item {
    width: 100
    height: 100

    SettingsTestCase {
        name: "ImportHelp"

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
    }
}
