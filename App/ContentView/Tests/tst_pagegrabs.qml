import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Export
import Tavrel.Localization
import Tavrel.PageTests

// Window grabs of the configure page in each state of the repair card, the
// converting and result pages and the export popup, in both themes and in a
// right-to-left language.
Item {
    id: root

    width: 430
    height: 860

    Component {
        id: ringComponent

        ProgressRing {}
    }

    PageTestCase {
        name: "PageGrabs"

        function cleanup() {
            AppLanguageSettings.selection = "system"
        }

        function init_data() {
            const rows = []
            for (const theme of ["studio", "midnight"]) {
                for (const language of ["system", "ar"])
                    rows.push({ tag: theme + " " + language, theme: theme, language: language })
            }
            return rows
        }

        function showRepairCard() {
            const area = findChild(view, "page-area")
            const top = findChild(view, "repair-card").mapToItem(area.contentItem, 0, 0).y - 120
            area.contentY = Math.max(0, Math.min(top, area.contentHeight - area.height))
        }

        function open(data, seconds, clicks) {
            AppLanguageSettings.selection = data.language
            openScreen(0, data.theme)
            importTake(seconds, clicks)
        }

        function test_configure(data) {
            open(data, 6, [2.0, 4.0])
            tryCompare(model, "screen", ConverterScreen.Configure)
            shownItem("quality-128")
            grab("configure-source", data.theme)
            showRepairCard()
            const card = shownItem("repair-card")
            tryCompare(card, "repairState", RepairCardState.NotScanned)
            shownItem("repair-scan")
            grab("configure-repair-scan", data.theme)
            press("repair-scan")
            tryVerify(() => model.isAnalyzing)
            showRepairCard()
            tryCompare(card, "repairState", RepairCardState.Analysing)
            shownItem("repair-progress")
            grab("configure-repair-analysing", data.theme)
            tryCompare(model, "isAnalyzing", false, 30000)
            showRepairCard()
            tryCompare(card, "repairState", RepairCardState.Found)
            tryCompare(live(() => model.repairPlan.count), "value", 2)
            shownItem("repair-preview")
            grab("configure-repair-found", data.theme)
            press("source-speed")
            tryCompare(findChild(view, "speed-menu"), "opened", true)
            grab("configure-speed-menu", data.theme)
            keyClick(Qt.Key_Escape)
        }

        function test_repairWithoutClicks(data) {
            open(data, 4, [])
            analyse()
            showRepairCard()
            tryCompare(shownItem("repair-card"), "repairState", RepairCardState.NoneFound)
            shownItem("repair-none")
            grab("configure-repair-none", data.theme)
        }

        function test_repairTooDense(data) {
            const dense = []
            for (let i = 0; i < 300; ++i)
                dense.push(0.2 + i * 0.05)
            open(data, 16, dense)
            analyse()
            showRepairCard()
            tryCompare(shownItem("repair-card"), "repairState", RepairCardState.TooDense)
            shownItem("repair-dense")
            grab("configure-repair-dense", data.theme)
        }

        function test_convertingAndResult(data) {
            open(data, 4, [])
            verify(harness.holdConversion())
            tryCompare(model, "screen", ConverterScreen.Converting)
            shownItem("conversion-progress")
            shownItem("cancel-conversion")
            grab("converting", data.theme)
            tryVerify(() => model.notice.isPresent)
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
            shownItem("size-comparison")
            shownItem("rename-export")
            grab("result", data.theme)
            click("export")
            tryCompare(findChild(shownItem("export"), "export-popup"), "opened", true)
            grab("export-popup", data.theme)
            keyClick(Qt.Key_Escape)
        }

        function test_ringPartlyDrawn(data) {
            AppLanguageSettings.selection = data.language
            harness.setWindowTheme(root, data.theme)
            const ring = createTemporaryObject(ringComponent, root, { progress: 0.42 })
            tryCompare(findChild(ring, "progress-percent"), "text", PercentText.text(0.42))
            const language = AppLanguageSettings.isRightToLeft ? "-" + AppLanguageSettings.language : ""
            grabImage(ring).save(harness.artefactFolder + "/progress-ring-" + data.theme + language + ".png")
        }
    }
}
