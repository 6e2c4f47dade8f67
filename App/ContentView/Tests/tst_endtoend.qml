import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.PageTests

// One recording with clicks through the whole screen: import, scan, listen
// to a click unchanged and repaired, convert with noise reduction and click
// repair, and the MP3 on the result page and in the library.
Item {
    id: root

    width: 430
    height: 860

    PageTestCase {
        name: "EndToEnd"

        function test_recordingWithClicksBecomesARepairedMP3() {
            openScreen(0)
            PageFixtures.writeRecordingWithClicks(harness, "Interview.wav", 6, [2.0, 4.0])
            // Picked in the screen's file importer.
            findChild(view, "file-importer").folder = harness.sourcesFolder()
            click("import")
            const list = shownItem("file-dialog-list")
            tryCompare(list, "count", 1)
            mouseClick(list.itemAtIndex(0))
            click("file-dialog-accept")
            waitForScreen(ConverterScreen.Configure)
            tryCompare(shownItem("source-name"), "text", "Interview")

            analyse()
            tryCompare(shownItem("repair-found"), "text", L.format("repair.found", 2))
            press("repair-original")
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(model, "repairPreviewKind", RepairPreviewKind.Original)
            tryVerify(() => !shownItem("repair-apply").enabled)
            press("repair-preview")
            tryCompare(model, "repairPreviewed", true, 30000)
            tryCompare(model, "repairPreviewKind", RepairPreviewKind.Repaired)
            press("repair-apply")
            tryVerify(() => model.useClickRepair)
            press("noise-reduction")
            tryVerify(() => model.noiseReduction)

            click("convert")
            tryCompare(model, "screen", ConverterScreen.Converting)
            tryVerify(() => shownItem("conversion-progress"))
            tryCompare(shownItem("converting-name"), "text", "Interview.wav")
            waitForScreen(ConverterScreen.Result)

            const result = model.result
            const name = "Interview(1)-" + L.text("filename.denoise") + "-" + L.text("filename.repair")
            tryCompare(live(() => FileNames.title(result.url)), "value", name)
            tryCompare(shownItem("result-name"), "text", name)
            tryVerify(() => harness.fileExists(result.url))
            tryCompare(model.history, "count", 1)
            tryCompare(live(() => model.history.at(0).url), "value", result.url)
            tryCompare(shownItem("size-converted"), "text", model.size(result.bytes))
            tryVerify(() => shownItem("export"))
            // The MP3 plays on the result page.
            press("preview")
            tryCompare(model, "isPlaying", true, 30000)
            tryCompare(live(() => model.playingURL.url), "value", result.url)
        }
    }
}
