import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization

// The screen in languages whose scripts need fonts of their own, and in a long
// one: every shown text is drawn by the app's fonts, Arabic is mirrored, and
// each page is saved as <page>-studio-<code>.png to look at.
Item {
    id: root

    width: 430
    height: 860

    Component {
        id: textComponent

        Text {
            objectName: "probe"
            font.family: "Inter"
        }
    }

    Component {
        id: inputComponent

        TextInput {
            objectName: "probe"
            font.family: "Inter"
        }
    }

    ScreenTestCase {
        name: "Languages"

        function cleanup() {
            AppLanguageSettings.selection = "system"
            root.height = 860
            tryCompare(root.Window.window, "height", 860)
        }

        function test_glyphCheck_data() {
            const hieroglyph = String.fromCodePoint(0x13000)
            return [
                { tag: "latin", component: textComponent, text: "Übung 1", missing: [] },
                { tag: "thai from a fallback", component: textComponent, text: "บันทึก", missing: [] },
                { tag: "no font has it", component: textComponent, text: "Take " + hieroglyph,
                  missing: ["U+13000 in \"Take " + hieroglyph + "\" (probe, Inter)"] },
                { tag: "hidden", component: textComponent, text: hieroglyph, visible: false, missing: [] },
                { tag: "text field", component: inputComponent, text: hieroglyph + hieroglyph,
                  missing: ["U+13000 in \"" + hieroglyph + hieroglyph + "\" (probe, Inter)"] },
            ]
        }

        function test_glyphCheck(data) {
            const item = createTemporaryObject(data.component, root,
                                               { text: data.text, visible: data.visible !== false })
            tryCompare(live(() => harness.missingGlyphs(item)), "value", data.missing)
        }

        // Names in the language's own script, as a user would give them.
        function test_pagesInEachScript_data() {
            return [
                { tag: "ja", code: "ja", name: "インタビュー録音" },
                { tag: "ar", code: "ar", name: "مقابلة الصباح" },
                { tag: "de", code: "de", name: "Straßeninterview Übung" },
                { tag: "hi", code: "hi", name: "साक्षात्कार रिकॉर्डिंग" },
                { tag: "th", code: "th", name: "บันทึกการสัมภาษณ์" },
            ]
        }

        function test_pagesInEachScript(data) {
            AppLanguageSettings.selection = data.code
            tryCompare(AppLanguageSettings, "language", data.code)
            openScreen(0)
            harness.addExports(3, data.name)
            // The top bar's last control stands at the trailing edge.
            checkPage("home", data.code, "settings", false)

            verify(harness.importAndWait(harness.writeRecording(data.name + ".wav", 2)))
            // The way back stands at the leading edge.
            checkPage("configure", data.code, "home", true)
            // Nothing is played yet, in either direction.
            tryCompare(findChild(shownItem("source-progress"), "slider-fill"), "width", 0)

            click("convert")
            waitForScreen(ConverterScreen.Result)
            checkPage("result", data.code, "home", true)
        }

        // Saves the window, checks that every shown text is drawn, and that
        // `edgeItem` stands at its edge for the language's direction. The
        // grab lays the window out, so the positions read after it are final.
        function checkPage(page, code, edgeItem, leading) {
            // The window grows to show the whole page at once; a first
            // rendering lays the page out, so that its height is known.
            root.height = 860
            grabImage(host)
            const area = findChild(view, "page-area")
            root.height += Math.max(0, Math.ceil(area.contentHeight - area.height))
            tryCompare(host.Window.window, "height", root.height)
            verify(harness.grab(host, page + "-studio-" + code))
            const missing = harness.missingGlyphs(host.Window.window.contentItem)
            tryVerify(() => missing.length === 0, 5000, page + ": " + missing.join("; "))
            const item = shownItem(edgeItem)
            const right = () => item.mapToItem(root, item.width / 2, 0).x > root.width / 2
            tryCompare(live(right), "value", leading === (code === "ar"), 5000, page + ": " + edgeItem + " on the wrong side")
        }
    }
}
