import QtQuick
import QtTest
import Tavrel.Localization

// Texts looked up in bindings follow a change of language. (The window's
// theme and writing direction are tested with the real scene in SceneTests.)
Item {
    id: root

    width: 100
    height: 100

    TestCase {
        name: "Lookups"

        function cleanup() {
            AppLanguageSettings.selection = "system"
        }

        Component {
            id: observer

            QtObject {
                // Counted outside the binding system, so counting is no dependency.
                readonly property var counter: ({ evaluations: 0 })
                property string text: {
                    counter.evaluations += 1
                    return L.text("app.name")
                }
                property string number: L.format("repair.found", 3)
            }
        }

        function test_lookupsFollowTheLanguage() {
            const texts = createTemporaryObject(observer, root)
            tryCompare(texts, "text", "Tavrel")
            tryCompare(texts, "number", "3 clicks found")
            const before = texts.counter.evaluations
            AppLanguageSettings.selection = "de"
            // Looked up again, now in the German table.
            tryCompare(texts.counter, "evaluations", before + 1)
            tryCompare(texts, "text", "Tavrel")
            tryCompare(texts, "number", "3 Knackser gefunden")
            AppLanguageSettings.selection = "de"
            tryCompare(texts.counter, "evaluations", before + 1)
        }

        function test_namesTheApp() {
            tryCompare(AppIdentity, "name", "Tavrel")
            tryCompare(AppIdentity, "version", "1.0.1")
        }
    }
}
