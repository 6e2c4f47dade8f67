import QtQuick
import QtTest
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.Localization
import Tavrel.PageTests

// The screen test case with what the page tests add: scrolling an item of
// the page into view before it is pressed, and imports of generated takes.
ScreenTestCase {
    // Scrolls the page so that the shown item of this name is inside the
    // window, and returns it.
    function reveal(objectName) {
        const item = shownItem(objectName)
        const area = findChild(view, "page-area")
        const top = item.mapToItem(area.contentItem, 0, 0).y
        if (top < area.contentY || top + item.height > area.contentY + area.height)
            area.contentY = Math.max(0, Math.min(top - 60, area.contentHeight - area.height))
        return item
    }

    function press(objectName) {
        const item = shownItem(objectName)
        waitForSize(item, objectName)
        reveal(objectName)
        verify(item.enabled, objectName + " is disabled")
        mouseClick(item)
        return item
    }

    // Imports a generated take with clicks at `clicks` (seconds) and waits for
    // the configure page.
    function importTake(seconds, clicks, name) {
        const url = PageFixtures.writeRecordingWithClicks(harness, name || "take.wav", seconds, clicks || [])
        verify(harness.importAndWait(url))
        return url
    }

    // Scans the take and waits for the plan.
    function analyse() {
        press("repair-scan")
        tryVerify(() => model.isAnalyzing)
        tryCompare(model, "isAnalyzing", false, 30000)
        tryVerify(() => model.repairPlan.isPresent)
    }

    // A converted take on the result page.
    function convertTake(seconds) {
        importTake(seconds || 2)
        click("convert")
        waitForScreen(ConverterScreen.Result)
        tryVerify(() => model.result.isPresent)
    }
}
