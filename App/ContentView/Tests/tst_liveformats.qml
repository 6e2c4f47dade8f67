import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Export
import Tavrel.Localization

// Every text made of numbers on every page and sheet follows a change of
// language at once: after each switch it reads as the formatter writes it in
// the new language, and a text whose format depends on the language no longer
// reads as it did in English.
Item {
    id: root

    width: 430
    height: 860

    PageTestCase {
        name: "LiveFormats"

        function cleanup() {
            AppLanguageSettings.selection = "system"
        }

        // What each text should read in the language in effect. `fixed`: a
        // format that keeps its shape in every language (minutes and seconds,
        // the speed); in Arabic it is still written in Arabic-Indic digits.
        readonly property var formats: ({
            "history-item-size": { texts: () => historyEntries().map(entry => "MP3 · " + model.size(entry.bytes)) },
            "import-step-badge": { texts: () => [1, 2, 3].map(n => Number(n).toLocaleString(Qt.locale(AppLanguageSettings.language), "f", 0)) },
            "source-facts": { texts: () => [model.time(model.info.duration) + " · " + model.size(model.info.bytes)] },
            "source-time": { texts: () => [ConverterPages.timeLine(0, model.info.duration)], fixed: true },
            "source-speed": { texts: () => [ConverterPages.speed(model.playbackRate)], fixed: true, property: "rateText" },
            "estimate": { texts: () => ["≈ " + model.size(model.estimatedBytes)] },
            "repair-position": { texts: () => [ConverterPages.clickPosition(model.repairPlan, model.repairIndex)] },
            "progress-percent": { texts: () => [PercentText.text(model.progress)] },
            "size-original": { texts: () => [model.size(model.result.sourceBytes)] },
            "size-converted": { texts: () => [model.size(model.result.bytes)] },
            "result-facts": { texts: () => [model.time(model.result.duration) + " · " + model.size(model.result.bytes)] },
            "preview-time": { texts: () => [ConverterPages.timeLine(0, model.result.duration)], fixed: true },
            "preview-speed": { texts: () => [ConverterPages.speed(model.playbackRate)], fixed: true, property: "rateText" },
        })

        function showHome() { openScreen(2) }
        function showLibrary() {
            openScreen(2)
            click("history-all")
            tryVerify(() => isOpen("library-sheet"))
            tryCompare(shownItem("library-list"), "count", 2)
        }
        function showImportHelp() {
            openScreen(0)
            click("import-help")
            tryVerify(() => isOpen("import-help-sheet"))
        }
        function showConfigure() {
            openScreen(0)
            importTake(2, [1.25])
            analyse()
        }
        function showConverting() {
            openScreen(0)
            importTake(2)
            verify(harness.holdConversion())
        }
        function showResult() {
            openScreen(0)
            convertTake(2)
        }

        function test_numbersFollowTheLanguage_data() {
            return [
                { tag: "home", show: showHome, names: ["history-item-size"] },
                { tag: "library sheet", show: showLibrary, names: ["history-item-size"] },
                { tag: "import help sheet", show: showImportHelp, names: ["import-step-badge"] },
                { tag: "configure", show: showConfigure,
                  names: ["source-facts", "source-time", "source-speed", "estimate", "repair-position"] },
                { tag: "converting", show: showConverting, names: ["progress-percent"] },
                { tag: "result", show: showResult,
                  names: ["size-original", "size-converted", "result-facts", "preview-time", "preview-speed"] },
            ]
        }

        // The shown texts of each name, in the order the window holds them.
        function shownTexts(names) {
            const texts = {}
            for (const name of names) {
                let items = []
                tryVerify(() => {
                    items = findAll(host.Window.window.contentItem, node => node.objectName === name && isShown(node))
                    return items.length > 0
                }, 5000, name + " is not shown")
                texts[name] = items.map(item => item[formats[name].property || "text"])
            }
            return texts
        }

        function test_numbersFollowTheLanguage(data) {
            AppLanguageSettings.selection = "en"
            data.show()
            const english = shownTexts(data.names)
            for (const code of ["de", "ar"]) {
                AppLanguageSettings.selection = code
                const texts = shownTexts(data.names)
                for (const name of data.names) {
                    const expected = formats[name].texts()
                    for (let i = 0; i < texts[name].length; ++i) {
                        const text = texts[name][i]
                        verify(expected.indexOf(text) >= 0,
                               code + " " + name + ": \"" + text + "\" is none of " + JSON.stringify(expected))
                        // Arabic writes its own digits.
                        if (code === "ar")
                            verify(text !== english[name][i], code + " " + name + " still reads \"" + text + "\"")
                    }
                }
            }
            if (data.show === showConverting)
                endHeldConversion()
        }

        function endHeldConversion() {
            tryVerify(() => model.notice.isPresent)
            harness.releaseConversion()
            waitForScreen(ConverterScreen.Result)
        }

        // In Arabic every number these pages show is in Arabic-Indic digits:
        // the click count and position, times, the speed, the rates, sizes and
        // the percent. File names are the user's words and stay as written;
        // digits inside Latin words ("MP3") are part of the word.
        function test_arabicWritesEveryNumberInItsDigits_data() {
            return [
                { tag: "configure", show: () => { openScreen(0); importTake(6, [1.5, 3.0, 4.5]); analyse() },
                  numbers: ["source-facts", "source-time", "estimate", "repair-found", "repair-position"],
                  rates: true },
                { tag: "converting", show: showConverting, numbers: ["progress-percent"] },
                { tag: "result", show: showResult,
                  numbers: ["size-original", "size-converted", "result-facts", "preview-time"] },
            ]
        }

        function test_arabicWritesEveryNumberInItsDigits(data) {
            AppLanguageSettings.selection = "ar"
            data.show()
            const arabicDigit = /[٠-٩]/
            const westernNumber = /(^|[^A-Za-z0-9])[0-9]/
            const fileNames = ["source-name", "result-name", "converting-name"]
            const shownTexts = findAll(host.Window.window.contentItem,
                                       node => typeof node.text === "string" && node.text !== "" && isShown(node)
                                               && fileNames.indexOf(node.objectName) < 0)
                .map(node => node.text)
            if (data.rates) {
                for (const option of ConverterPages.qualityOptions())
                    shownTexts.push(shownItem("quality-" + option.kbps).Accessible.name)
                verify(shownTexts.indexOf("١٢٨") >= 0, "no rate in Arabic-Indic digits")
                compare(model.repairPlan.count, 3)
                compare(shownItem("repair-found").text, "عُثر على ٣ نقرات")
                verify(arabicDigit.test(shownItem("source-speed").rateText))
            }
            for (const text of shownTexts)
                verify(!westernNumber.test(text), "\"" + text + "\" has Western digits")
            for (const name of data.numbers)
                verify(arabicDigit.test(shownItem(name).text), name + " reads \"" + shownItem(name).text + "\"")
            if (data.show === showConverting)
                endHeldConversion()
        }
    }
}
