import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel

Item {
    id: root
    width: 430
    height: 860

    Component {
        id: screenComponent
        ContentView { anchors.fill: parent }
    }

    TestCase {
        name: "Smoke"
        when: windowShown
        function test_loads() {
            const model = harness.makeModel()
            const view = createTemporaryObject(screenComponent, root, { converter: model })
            verify(view)
            verify(findChild(view, "import"))
        }
    }
}
