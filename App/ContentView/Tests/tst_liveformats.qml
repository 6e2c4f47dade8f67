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
        // format that is the same in every language (minutes and seconds, the
        // speed with a point).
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
                const items = findAll(host.Window.window.contentItem,
                                      node => node.objectName === name && isShown(node))
                tryVerify(() => items.length > 0, 5000, name + " is not shown")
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
                        tryVerify(() => expected.indexOf(text) >= 0, 5000,
                                  code + " " + name + ": \"" + text + "\" is none of " + JSON.stringify(expected))
                        // Arabic writes its own digits (or, for the click
                        // position, its own words around them).
                        if (code === "ar" && !formats[name].fixed)
                            tryVerify(() => text !== english[name][i], 5000, code + " " + name + " still reads \"" + text + "\"")
                    }
                }
            }
            if (data.show === showConverting) {
                tryVerify(() => model.notice !== null)
                harness.releaseConversion()
                waitForScreen(ConverterScreen.Result)
            }
        }
    }
}
