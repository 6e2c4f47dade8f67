import QtQuick
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation

// The converter's one screen: the page of the model's screen state between a
// top bar and a bottom action bar, and the presentations around them.
Item {
    id: root

    required property ConverterModel converter

    // Presentation state; every presentation clears its own flag when it closes.
    property bool showImporter: false
    property bool showSettings: false
    property bool showLibrary: false
    property bool showImportHelp: false
    property var deletion: null
    property bool confirmingDeletion: false
    property bool showRename: false
    property string exportName: ""
    property bool showErrorFeedback: false

    readonly property appTheme theme: ThemeEnvironment.theme

    objectName: "content-view"

    Rectangle {
        anchors.fill: parent
        color: root.theme.background
    }

    Loader {
        id: page

        objectName: "page"
        anchors.fill: parent
        anchors.margins: 24
        sourceComponent: {
            switch (root.converter.screen) {
            case ConverterScreen.configure:
                return configurePage
            case ConverterScreen.converting:
                return convertingPage
            case ConverterScreen.result:
                return root.converter.result ? resultPage : null
            default:
                return homePage
            }
        }
    }

    Component {
        id: homePage
        HomeView { converter: root.converter; shell: root }
    }
    Component {
        id: configurePage
        ConfigureView { converter: root.converter; shell: root }
    }
    Component {
        id: convertingPage
        ConvertingView { converter: root.converter; shell: root }
    }
    Component {
        id: resultPage
        ResultView { converter: root.converter; shell: root; result: root.converter.result }
    }

    AlertDialog {
        objectName: "error-alert"
        shown: root.converter.errorMessage !== null
        title: L.text("error.title")
        message: root.converter.errorMessage ?? ""
        onClosed: root.converter.errorMessage = null
        actions: [
            PresentationAction {
                identifier: "error-ok"
                text: L.text("ok")
                role: PresentationAction.Cancel
                onTriggered: root.converter.errorMessage = null
            }
        ]
    }

    Sheet {
        objectName: "library-sheet"
        shown: root.showLibrary
        title: L.text("history.title")
        onClosed: root.showLibrary = false
    }
}
