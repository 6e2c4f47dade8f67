import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.Localization

// A test case over one converter screen in the test window, with a fresh
// model from the harness for each screen it opens. Place it inside an Item
// that is the test window's root (its size is the window's).
TestCase {
    id: testCase

    // Where screens are created: the window's root item.
    property Item host: parent
    property var view: null
    property var model: null

    when: windowShown

    Component {
        id: screenComponent

        ContentView {
            anchors.fill: parent
        }
    }

    // A new model (with `exports` exports in its library) and its screen,
    // in the given theme.
    function openScreen(exports, theme) {
        model = harness.makeModel()
        if (exports > 0)
            harness.addExports(exports)
        harness.setWindowTheme(host, theme || "studio")
        view = createTemporaryObject(screenComponent, host, { converter: model })
        verify(view)
        return view
    }

    // An object whose `value` reads `read()` anew each time it is asked, so
    // that tryCompare waits for any expression:
    // tryCompare(live(() => …), "value", expected).
    function live(read) {
        return { get value() { return read() } }
    }

    // The model's history entries, newest first, as an array.
    function historyEntries() {
        return Array.from({ length: model.history.count }, (_, row) => model.history.at(row))
    }

    // Every item below `item` in the drawn tree (popups included when `item`
    // is the window's content) that `predicate` accepts.
    function findAll(item, predicate) {
        const found = []
        const walk = node => {
            if (predicate(node))
                found.push(node)
            for (let i = 0; i < node.children.length; ++i)
                walk(node.children[i])
        }
        walk(item)
        return found
    }

    // The one shown item with this object name anywhere in the window, null when none.
    function shown(objectName) {
        const items = findAll(host.Window.window.contentItem,
                              node => node.objectName === objectName && isShown(node))
        verify(items.length <= 1, "more than one shown item named " + objectName)
        return items.length === 1 ? items[0] : null
    }

    // Whether the item and all its ancestors are visible.
    function isShown(item) {
        for (let node = item; node; node = node.parent) {
            if (!node.visible)
                return false
        }
        return true
    }

    function shownItem(objectName) {
        const item = shown(objectName)
        verify(item, objectName + " is not shown")
        return item
    }

    // Whether the screen's popup (sheet, alert, dialog) of this name is open;
    // one not made yet (the screen makes them once it has drawn, or when
    // wanted) is closed.
    function isOpen(objectName) {
        const popup = findChild(view, objectName)
        return popup !== null && popup.opened
    }

    // Waits until the item has its size: an item of a page just shown is
    // laid out at the next frame, and a click before that lands beside it.
    function waitForSize(item, objectName) {
        tryVerify(() => item.width > 0 && item.height > 0, 5000, objectName + " is not laid out")
    }

    function click(objectName) {
        const item = shownItem(objectName)
        verify(item.enabled, objectName + " is disabled")
        waitForSize(item, objectName)
        mouseClick(item)
        return item
    }

    function waitForScreen(screen) {
        tryCompare(model, "screen", screen, 30000)
        tryCompare(model, "isBusy", false, 30000)
    }

    // Saves the whole window as <name>-<theme>[-ar].png.
    function grab(name, theme) {
        const language = AppLanguageSettings.isRightToLeft ? "-" + AppLanguageSettings.language : ""
        verify(harness.grab(host, name + "-" + theme + language))
    }
}
