import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.PageTests

// The configure page: every control a screen reader reaches, the quality
// cards and switches writing the model, the repair card's states, the
// estimate and notice lines, and the cards at accessibility text sizes.
Item {
    id: root

    width: 430
    height: 860

    PageTestCase {
        name: "ConfigurePage"

        function cleanup() {
            Typography.sizeCategory = Typography.Large
        }

        function test_everyControlIsReachable() {
            openScreen(0)
            importTake(4, [1.0, 2.5])
            const controls = [
                { name: "source-progress", role: Accessible.Slider, label: L.text("playback.position") },
                { name: "source-speed", role: Accessible.Button, label: L.text("playback.speed") },
                { name: "source-play", role: Accessible.Button, label: L.text("listen.original") },
                // A card reads as it shows: name, rate and the badge.
                { name: "quality-96", role: Accessible.RadioButton, label: L.text("quality.compact") + ", 96 kbps" },
                { name: "quality-128", role: Accessible.RadioButton,
                  label: L.text("quality.standard") + ", 128 kbps, " + L.text("quality.recommended") },
                { name: "quality-192", role: Accessible.RadioButton, label: L.text("quality.high") + ", 192 kbps" },
                { name: "quality-320", role: Accessible.RadioButton, label: L.text("quality.maximum") + ", 320 kbps" },
                { name: "noise-reduction", role: Accessible.CheckBox, label: L.text("audio.denoise") },
                { name: "voice-enhancement", role: Accessible.CheckBox, label: L.text("audio.voice") },
                { name: "repair-scan", role: Accessible.Button, label: L.text("repair.scan") },
            ]
            const check = list => {
                for (const control of list) {
                    const bridge = harness.accessible(reveal(control.name))
                    tryCompare(bridge, "role", control.role, 5000, control.name)
                    tryCompare(bridge, "name", control.label, 5000, control.name)
                }
            }
            check(controls)
            for (const name of ["source-name", "source-time"])
                tryVerify(() => shownItem(name).text !== "", 5000, name)
            // The slider of a file that is not playing is disabled.
            tryVerify(() => !shownItem("source-progress").enabled)
            for (const name of ["repair-progress", "repair-cancel", "repair-found", "repair-none", "repair-dense",
                                "notice", "estimate-larger"])
                tryCompare(live(() => shown(name)), "value", null, 5000, name)

            press("source-speed")
            for (const rate of model.playbackRates) {
                const item = shownItem(ConverterPages.speedIdentifier(rate))
                tryCompare(harness.accessible(item), "role", Accessible.MenuItem)
            }
            keyClick(Qt.Key_Escape)

            analyse()
            check([
                { name: "repair-original", role: Accessible.Button, label: L.text("repair.original") },
                { name: "repair-preview", role: Accessible.Button, label: L.text("repair.repaired") },
                { name: "repair-next", role: Accessible.Button, label: L.text("repair.next") },
                { name: "repair-apply", role: Accessible.CheckBox, label: L.text("repair.apply") },
            ])
            tryCompare(shownItem("repair-found"), "text", L.format("repair.found", 2))
            tryVerify(() => !shownItem("repair-apply").enabled)
            // The switch that is off limits says why.
            tryCompare(harness.accessible(shownItem("repair-apply")), "description", L.text("repair.previewHint"))
            // A screen reader presses through the bridge.
            verify(harness.pressAccessibly(reveal("quality-320")))
            tryCompare(model, "quality", 320)
        }

        function test_qualityCardsChooseTheBitRate_data() {
            return [96, 128, 192, 320].map(kbps => ({ tag: "" + kbps, kbps: kbps }))
        }

        function test_qualityCardsChooseTheBitRate(data) {
            openScreen(0)
            importTake(2)
            tryCompare(model, "quality", 128)
            press("quality-" + data.kbps)
            tryCompare(model, "quality", data.kbps)
            for (const kbps of [96, 128, 192, 320]) {
                const card = shownItem("quality-" + kbps)
                tryCompare(card, "selected", kbps === data.kbps, 5000, "" + kbps)
                tryCompare(harness.accessible(card), "checked", kbps === data.kbps, 5000, "" + kbps)
            }
            // The estimate in the bar follows at once.
            tryCompare(shownItem("estimate"), "text", "≈ " + model.size(model.estimatedBytes))
        }

        function test_switchesWriteTheModelBothWays_data() {
            return [
                { tag: "noise reduction", name: "noise-reduction", field: "noiseReduction" },
                { tag: "voice enhancement", name: "voice-enhancement", field: "voiceEnhancement" },
            ]
        }

        function test_switchesWriteTheModelBothWays(data) {
            openScreen(0)
            importTake(2)
            const toggle = press(data.name)
            tryCompare(live(() => model[data.field]), "value", true)
            tryVerify(() => toggle.checked)
            tryVerify(() => harness.accessible(toggle).checked)
            mouseClick(toggle)
            tryCompare(live(() => model[data.field]), "value", false)
            model[data.field] = true
            tryVerify(() => toggle.checked)
        }

        function test_repairCardStates_data() {
            const dense = []
            for (let i = 0; i < 300; ++i)
                dense.push(0.2 + i * 0.05)
            return [
                { tag: "none found", seconds: 4, clicks: [], shows: "repair-none", focus: "repair-none" },
                { tag: "one click", seconds: 4, clicks: [1.0], shows: "repair-found", count: 1, focus: "repair-original" },
                { tag: "two clicks", seconds: 4, clicks: [1.0, 2.5], shows: "repair-found", count: 2,
                  focus: "repair-original" },
                { tag: "too dense", seconds: 16, clicks: dense, shows: "repair-dense", focus: "repair-dense" },
            ]
        }

        function test_repairCardStates(data) {
            openScreen(0)
            importTake(data.seconds, data.clicks)
            verify(reveal("repair-scan").enabled)
            analyse()
            tryCompare(live(() => shown("repair-scan")), "value", null)
            const states = ["repair-none", "repair-found", "repair-dense"]
            for (const name of states)
                tryCompare(live(() => shown(name) !== null), "value", name === data.shows, 5000, name)
            // The scan button the user pressed is gone: the focus is on the outcome.
            tryVerify(() => shown(data.focus)?.activeFocus ?? false, 5000, "the focus on " + data.focus)
            const found = data.shows === "repair-found"
            for (const name of ["repair-position", "repair-original", "repair-preview", "repair-apply"])
                tryCompare(live(() => shown(name) !== null), "value", found, 5000, name)
            tryCompare(live(() => shown("repair-next") !== null), "value", found && data.count >= 2)
            if (!found)
                return
            tryCompare(shownItem("repair-position"), "text", L.format("repair.position", 1, "1.00"))
            if (data.count >= 2) {
                press("repair-next")
                tryCompare(shownItem("repair-position"), "text", L.format("repair.position", 2, "2.50"))
                press("repair-next")
                tryCompare(shownItem("repair-position"), "text", L.format("repair.position", 1, "1.00"))
            }
        }

        function test_analysisShowsProgressAndCancels() {
            openScreen(0)
            // Long and compressed, so that its scan is still under way when
            // the cancel comes.
            verify(harness.importAndWait(harness.writeM4A("long.m4a", 240)))
            press("repair-scan")
            tryVerify(() => model.isAnalyzing)
            tryVerify(() => shownItem("repair-progress"))
            tryCompare(live(() => shown("repair-scan")), "value", null)
            tryVerify(() => Math.abs(shownItem("repair-progress").value - model.analysisProgress) <= 0.00001)
            press("repair-cancel")
            tryCompare(model, "isAnalyzing", false, 30000)
            tryVerify(() => !model.repairPlan.isPresent)
            tryVerify(() => shownItem("repair-scan"))
        }

        function test_scanWaitsWhileTheModelIsBusy() {
            openScreen(0)
            importTake(2)
            const scan = reveal("repair-scan")
            tryVerify(() => scan.enabled)
            model.importFile(harness.writeRecording("next.wav", 30))
            tryVerify(() => model.isImporting)
            tryVerify(() => !scan.enabled)
            waitForScreen(ConverterScreen.Configure)
        }

        function test_applyNeedsARepairedExcerpt() {
            openScreen(0)
            importTake(6, [4.0])
            analyse()
            const apply = reveal("repair-apply")
            tryVerify(() => !apply.enabled)
            press("repair-original")
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(model, "repairPreviewKind", RepairPreviewKind.Original)
            tryCompare(shownItem("repair-original"), "symbol", "pause.fill")
            tryCompare(shownItem("repair-preview"), "symbol", "play.fill")
            tryVerify(() => !apply.enabled)
            press("repair-preview")
            tryCompare(model, "repairPreviewed", true, 30000)
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(shownItem("repair-preview"), "symbol", "pause.fill")
            tryCompare(shownItem("repair-original"), "symbol", "play.fill")
            tryVerify(() => apply.enabled)
            mouseClick(apply)
            tryVerify(() => model.useClickRepair)
            tryVerify(() => apply.checked)
        }

        function test_estimateLineFollowsTheQuality() {
            openScreen(0)
            verify(harness.importAndWait(harness.writeM4A("take.m4a", 4)))
            press("quality-320")
            tryVerify(() => model.estimateIsLarger)
            verify(reveal("estimate-larger"))
            press("quality-96")
            tryVerify(() => !model.estimateIsLarger)
            tryCompare(live(() => shown("estimate-larger")), "value", null)
        }

        function test_cancelledConversionShowsTheNotice() {
            openScreen(0)
            importTake(2)
            tryCompare(live(() => shown("notice")), "value", null)
            verify(harness.holdConversion())
            click("cancel-conversion")
            waitForScreen(ConverterScreen.Configure)
            tryVerify(() => model.notice.isPresent)
            compare(reveal("notice").text, model.notice.text)
        }

        function test_qualityCardsAtAccessibilitySizes_data() {
            return [
                { tag: "default size", category: Typography.Large, below: false },
                { tag: "largest default size", category: Typography.XXXLarge, below: false },
                { tag: "accessibility size", category: Typography.Accessibility1, below: true },
                { tag: "largest accessibility size", category: Typography.Accessibility5, below: true },
            ]
        }

        function test_qualityCardsAtAccessibilitySizes(data) {
            Typography.sizeCategory = data.category
            openScreen(0)
            importTake(2)
            const recommended = reveal("quality-128")
            tryCompare(findChild(recommended, "quality-badge-below"), "visible", data.below)
            tryCompare(findChild(recommended, "quality-rate-below"), "visible", data.below)
            tryCompare(findChild(recommended, "quality-rate-below"), "text", "128 kbps")
            tryCompare(findChild(recommended, "quality-trailing"), "visible", !data.below)
            // Only the recommended card carries the badge.
            tryCompare(findChild(shownItem("quality-96"), "quality-badge-below"), "visible", false)
            // Every card keeps the page's width.
            tryVerify(() => Math.abs(recommended.width - findChild(view, "page").width) <= 0.00001)
        }
    }
}
