import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.PageTests

// The converting page's ring, percentage and route, and the result page's
// rename, size comparison and ways on.
Item {
    id: root

    width: 430
    height: 860

    Component {
        id: ringComponent

        ProgressRing {}
    }

    Component {
        id: convertingComponent

        ConvertingView {
            width: 382
        }
    }

    PageTestCase {
        name: "ConvertingAndResult"

        function cleanup() {
            AppLanguageSettings.selection = "system"
        }

        function sameColor(pixel, color) {
            const near = (a, b) => Math.abs(a - b) <= 2 / 255
            return near(pixel.r, color.r) && near(pixel.g, color.g) && near(pixel.b, color.b)
        }

        function test_ringDrawsTheShareClockwiseFromTheTop_data() {
            // The sides of the ring in the order the arc reaches them.
            return [
                { tag: "0", progress: 0, drawn: 0, percent: "0%" },
                { tag: "0.3", progress: 0.3, drawn: 2, percent: "30%" },
                { tag: "0.427", progress: 0.427, drawn: 2, percent: "43%" },
                { tag: "0.6", progress: 0.6, drawn: 3, percent: "60%" },
                { tag: "1", progress: 1, drawn: 4, percent: "100%" },
            ]
        }

        function test_ringDrawsTheShareClockwiseFromTheTop(data) {
            AppLanguageSettings.selection = "en"
            harness.setWindowTheme(root, "studio")
            const ring = createTemporaryObject(ringComponent, root, { progress: data.progress })
            tryCompare(ring, "width", 190)
            const image = grabImage(ring)
            // Middle of the stroke at the top, right, bottom and left (clockwise).
            const sides = [[95, 4], [186, 95], [95, 186], [4, 95]]
            for (let i = 0; i < sides.length; ++i) {
                const pixel = image.pixel(sides[i][0], sides[i][1])
                const expected = i < data.drawn ? AppThemes.studio.accent : AppThemes.studio.inset
                tryVerify(() => sameColor(pixel, expected), 5000, "side " + i + ": " + pixel)
            }
            tryCompare(findChild(ring, "progress-percent"), "text", data.percent)
            tryCompare(harness.accessible(ring), "description", data.percent)
            tryCompare(harness.accessible(ring), "name", L.text("converting"))
        }

        function test_percentFollowsTheLanguage_data() {
            return [
                { tag: "de", language: "de", percent: "43\u00a0%" },
                { tag: "tr", language: "tr", percent: "%43" },
                { tag: "ar", language: "ar", percent: "\u0664\u0663\u066a\u061c" },
            ]
        }

        function test_percentFollowsTheLanguage(data) {
            const ring = createTemporaryObject(ringComponent, root, { progress: 0.427 })
            AppLanguageSettings.selection = data.language
            tryCompare(findChild(ring, "progress-percent"), "text", data.percent)
        }

        function test_convertingPageShowsTheRoute() {
            openScreen(0)
            // Without an input the route starts at M4A.
            const page = createTemporaryObject(convertingComponent, root, { converter: model, shell: view })
            tryCompare(findChild(page, "route-from"), "title", "M4A")
            tryCompare(findChild(page, "converting-name"), "text", "")
            page.visible = false
            importTake(2)
            verify(harness.holdConversion())
            const ring = shownItem("conversion-progress")
            tryVerify(() => Math.abs(ring.progress - model.progress) <= 0.00001)
            tryCompare(harness.accessible(ring), "role", Accessible.ProgressBar)
            tryCompare(shownItem("converting-name"), "text", "take.wav")
            tryCompare(shownItem("route-from"), "title", "WAV")
            tryVerify(() => !shownItem("route-from").active)
            tryCompare(shownItem("route-to"), "title", "MP3")
            tryVerify(() => shownItem("route-to").active)
            // The pause reaches the model through the event loop; release it only after.
            tryVerify(() => model.notice.isPresent)
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
        }

        function test_resultAfterAConversion() {
            openScreen(0)
            convertTake(2)
            const result = model.result
            compare(shownItem("result-name").text, "take(1)")
            tryCompare(shownItem("size-original"), "text", model.size(result.sourceBytes))
            tryCompare(shownItem("size-converted"), "text", model.size(result.bytes))
            tryCompare(shownItem("result-facts"), "text", model.time(result.duration) + " · " + model.size(result.bytes))
            tryVerify(() => shownItem("adjust"))
            tryVerify(() => shownItem("result"))
            tryVerify(() => shownItem("email-feedback"))

            // Rename fills the field with the name without ".mp3"; cancel keeps it.
            press("rename-export")
            tryCompare(view, "exportName", "take(1)")
            tryVerify(() => view.showRename)
            compare(shownItem("export-name-field").text, "take(1)")
            click("rename-cancel")
            tryCompare(live(() => model.result.url), "value", result.url)

            // A new name shows at once.
            press("rename-export")
            view.exportName = "Interview"
            click("rename-save")
            tryCompare(shownItem("result-name"), "text", "Interview")
        }

        function test_resultFromTheHistoryHasNoComparison() {
            openScreen(1)
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            tryCompare(live(() => shown("size-comparison")), "value", null)
            tryCompare(live(() => shown("adjust")), "value", null)
            tryVerify(() => shownItem("another"))
            tryVerify(() => shownItem("rename-export"))
            tryVerify(() => shownItem("email-feedback"))
        }

        function test_anotherGoesHomeAndAdjustKeepsTheOptions_data() {
            return [{ tag: "another", press: "another", screen: ConverterScreen.Home },
                    { tag: "adjust", press: "adjust", screen: ConverterScreen.Configure }]
        }

        function test_anotherGoesHomeAndAdjustKeepsTheOptions(data) {
            openScreen(0)
            importTake(2)
            press("quality-192")
            press("voice-enhancement")
            click("convert")
            waitForScreen(ConverterScreen.Result)
            press(data.press)
            tryCompare(model, "screen", data.screen)
            if (data.screen === ConverterScreen.Configure) {
                tryVerify(() => shownItem("quality-192").selected)
                tryVerify(() => shownItem("voice-enhancement").checked)
                tryCompare(shownItem("source-name"), "text", "take")
            } else {
                tryVerify(() => shownItem("import"))
            }
        }
    }
}
