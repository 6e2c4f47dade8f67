import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.PageTests

// The audio card and playback controls on the fake player: idle, playing and
// paused looks, scrubbing, the six speeds, auditions of a click, and the
// result page's own controls.
Item {
    id: root

    width: 430
    height: 860

    PageTestCase {
        name: "Playback"

        function cleanup() {
            if (model)
                model.setPlaybackRate(1)
        }

        // The source playing, with the fake player at `seconds` of `duration`.
        function playSource(duration, seconds) {
            PageFixtures.setPlayerDuration(harness, duration)
            press("source-play")
            tryCompare(model, "isPlaying", true, 30000)
            verify(PageFixtures.advancePlayer(harness, seconds))
            tryCompare(model, "playbackTime", seconds, 5000)
        }

        function barPlayed(waveform, index) {
            const bar = findChild(waveform, "waveform-bar-" + index)
            return Qt.colorEqual(bar.color, waveform.theme.accent)
        }

        function test_idleControlsShowTheFilesDuration() {
            openScreen(0)
            importTake(185)
            tryCompare(shownItem("source-time"), "text", "0:00 / 3:05")
            const slider = shownItem("source-progress")
            tryVerify(() => !slider.enabled)
            tryCompare(slider, "value", 0)
            tryCompare(shownItem("source-play"), "text", L.text("listen.original"))
            tryCompare(shownItem("source-waveform"), "fraction", 0)
            tryCompare(shownItem("source-facts"), "text", "3:05 · " + model.size(model.info.bytes))
        }

        function test_playedShareFollowsThePlayer() {
            openScreen(0)
            importTake(10)
            playSource(10, 2.5)
            const waveform = shownItem("source-waveform")
            tryCompare(live(() => waveform.fraction), "value", 0.25)
            // Bar i counts as played once the share exceeds i / 56.
            tryVerify(() => barPlayed(waveform, 13))
            tryVerify(() => !barPlayed(waveform, 14))
            const slider = shownItem("source-progress")
            tryVerify(() => slider.enabled)
            tryCompare(slider, "value", 0.25)
            tryCompare(shownItem("source-time"), "text", "0:02 / 0:10")
            tryCompare(harness.accessible(slider), "description", "0:02 / 0:10")
            tryCompare(shownItem("source-play"), "text", L.text("playback.pause"))

            // Paused: the position stays and the play label returns.
            press("source-play")
            tryCompare(model, "isPlaying", false)
            tryCompare(slider, "value", 0.25)
            tryVerify(() => slider.enabled)
            tryCompare(shownItem("source-play"), "text", L.text("listen.original"))

            // At the end the full position shows and the next tap starts from 0.
            press("source-play")
            tryCompare(model, "isPlaying", true)
            verify(PageFixtures.finishPlayer(harness))
            tryCompare(model, "isPlaying", false, 5000)
            tryCompare(slider, "value", 1)
            tryCompare(shownItem("source-time"), "text", "0:10 / 0:10")
            tryCompare(shownItem("source-play"), "text", L.text("listen.original"))
            press("source-play")
            tryCompare(model, "isPlaying", true, 5000)
            tryCompare(model, "playbackTime", 0)
        }

        function test_scrubbingPausesAndSeeks_data() {
            return [{ tag: "playing", playing: true }, { tag: "paused", playing: false }]
        }

        function test_scrubbingPausesAndSeeks(data) {
            openScreen(0)
            importTake(10)
            playSource(10, 1)
            if (!data.playing)
                press("source-play")
            const slider = reveal("source-progress")
            const y = slider.height / 2
            // Where the handle's centre stands at a share.
            const xAt = share => slider.leftPadding + slider.handle.width / 2
                                 + share * (slider.availableWidth - slider.handle.width)
            // The model seeks to the slider's share of the duration; the
            // mouse lands on whole pixels, so the share is near, not exact.
            mousePress(slider, xAt(0.5), y)
            tryVerify(() => !model.isPlaying)
            fuzzyCompare(slider.value, 0.5, 0.01)
            tryVerify(() => Math.abs(model.playbackTime - slider.value * 10) <= 0.00001)
            mouseMove(slider, xAt(0.75), y)
            tryVerify(() => Math.abs(slider.value - 0.75) <= 0.01, 5000, "the slider follows the mouse")
            tryVerify(() => Math.abs(model.playbackTime - slider.value * 10) <= 0.00001)
            tryVerify(() => !model.isPlaying)
            tryCompare(shownItem("source-time"), "text", "0:07 / 0:10")
            mouseRelease(slider, xAt(0.75), y)
            tryCompare(model, "isPlaying", data.playing)
            tryVerify(() => Math.abs(model.playbackTime - slider.value * 10) <= 0.00001)
            const calls = PageFixtures.playerCalls(harness)
            tryVerify(() => calls.includes("setCurrentTime"), 5000, calls.join())
            if (data.playing)
                tryCompare(live(() => calls[calls.length - 1]), "value", "play")
        }

        function test_speedMenuSetsTheRate_data() {
            return [0.5, 0.75, 1, 1.25, 1.5, 2].map(rate => ({ tag: ConverterPages.speed(rate), rate: rate }))
        }

        function test_speedMenuSetsTheRate(data) {
            openScreen(0)
            importTake(4)
            playSource(4, 1)
            press("source-speed")
            const item = shownItem(ConverterPages.speedIdentifier(data.rate))
            tryCompare(item, "text", ConverterPages.speed(data.rate))
            mouseClick(item)
            tryCompare(model, "playbackRate", data.rate)
            tryCompare(live(() => shown("speed-menu")), "value", null)
            const menuButton = shownItem("source-speed")
            tryCompare(menuButton, "rateText", data.tag)
            tryCompare(harness.accessible(menuButton), "description", data.tag)
            // The menu marks the chosen rate, and the model keeps it for the next file.
            press("source-speed")
            for (const rate of model.playbackRates)
                tryCompare(shownItem(ConverterPages.speedIdentifier(rate)), "chosen", rate === data.rate)
            keyClick(Qt.Key_Escape)
            tryVerify(() => model.isPlaying)
        }

        function test_auditionLeavesTheControlsIdle() {
            openScreen(0)
            importTake(10, [5.0])
            analyse()
            PageFixtures.setPlayerDuration(harness, 12)
            press("repair-original")
            tryCompare(model, "isPlaying", true, 30000)
            verify(PageFixtures.advancePlayer(harness, 3))
            tryCompare(model, "playbackTime", 3, 5000)
            // The waveform follows the excerpt; the controls stay idle.
            tryCompare(shownItem("source-waveform"), "fraction", 0.25)
            const slider = shownItem("source-progress")
            tryVerify(() => !slider.enabled)
            tryCompare(slider, "value", 0)
            tryCompare(shownItem("source-time"), "text", "0:00 / 0:10")
            tryCompare(shownItem("source-play"), "text", L.text("listen.original"))
            // Playing the source stops the excerpt and starts the file from its beginning.
            press("source-play")
            tryCompare(model, "repairPreviewKind", RepairPreviewKind.None)
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(live(() => model.playingURL.url), "value", model.input.url)
            tryCompare(model, "playbackTime", 0)
            tryCompare(live(() => PageFixtures.playerFile(harness)), "value", model.input.url.toString().replace("file://", ""))
        }

        function test_resultPageHasItsOwnControls() {
            openScreen(1)
            model.openResult(model.history.at(0).url)
            waitForScreen(ConverterScreen.Result)
            for (const name of ["preview", "preview-progress", "preview-time", "preview-speed", "result-name"])
                tryVerify(() => shownItem(name), 5000, name)
            for (const name of ["source-play", "source-progress"])
                tryCompare(live(() => shown(name)), "value", null, 5000, name)
            tryCompare(shownItem("preview"), "text", L.text("listen.full"))
            const card = shownItem("result-card")
            tryCompare(findChild(card, "result-waveform"), "height", 88)
            press("preview")
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(live(() => model.playingURL.url), "value", model.result.url)
            tryCompare(shownItem("preview"), "text", L.text("playback.pause"))
            // Going home stops playback and every control returns to idle.
            click("home")
            tryCompare(model, "isPlaying", false)
        }
    }
}
