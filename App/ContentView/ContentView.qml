import QtQuick
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// The converter's one screen: the page of the model's screen state between a
// top bar and a bottom action bar, and the presentations around them. It holds
// presentation state only (ScreenShell's); everything else is the model's.
ScreenShell {
    id: root

    required property ConverterModel converter

    readonly property appTheme theme: ThemeEnvironment.theme
    // The page column and the bars keep a readable width, centred.
    readonly property real columnWidth: Math.min(width, 560)

    // Keyboard focus to where a new page starts: home's Choose audio, the
    // configure page's Back (its first control, before the card), the
    // progress page's Cancel and the result's Export.
    function focusPage() {
        if (KeyboardFocus.popupHasFocus(root))
            return
        let target
        switch (root.converter.screen) {
        case ConverterScreen.Home:
            target = KeyboardFocus.firstControl(page.item)
            break
        case ConverterScreen.Configure:
            target = KeyboardFocus.firstControl(topBar)
            break
        default:
            target = KeyboardFocus.firstControl(bottomBar)
        }
        target = target ?? KeyboardFocus.firstControl(bottomBar) ?? KeyboardFocus.firstControl(topBar)
        KeyboardFocus.moveTo(target)
    }
    // Focus that fell to nobody (its control went away or was disabled)
    // comes back to the page.
    function recoverFocus() {
        if (KeyboardFocus.focusIsLost(root))
            focusPage()
    }

    objectName: "content-view"
    Component.onCompleted: Qt.callLater(recoverFocus) // qmllint disable type
    LayoutMirroring.enabled: AppLanguageSettings.isRightToLeft
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        color: root.theme.background
    }

    Item {
        id: stack

        objectName: "screen-stack"
        anchors.fill: parent
        enabled: !root.converter.isImporting

        TopBar {
            id: topBar

            objectName: "top-bar"
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            converter: root.converter
            shell: root
        }

        Flickable {
            id: pageArea

            objectName: "page-area"
            anchors.top: topBar.bottom
            anchors.bottom: bottomBar.top
            anchors.left: parent.left
            anchors.right: parent.right
            clip: true
            contentWidth: width
            contentHeight: page.height + 36
            boundsBehavior: Flickable.StopAtBounds
            PageScrolling.enabled: true
            T.ScrollBar.vertical: PageScrollBar {}

            Loader {
                id: page

                objectName: "page"
                x: (pageArea.width - root.columnWidth) / 2 + 24
                y: 12
                width: root.columnWidth - 48
                sourceComponent: {
                    switch (root.converter.screen) {
                    case ConverterScreen.Configure:
                        return configurePage
                    case ConverterScreen.Converting:
                        return convertingPage
                    case ConverterScreen.Result:
                        return root.converter.result.isPresent ? resultPage : null
                    default:
                        return homePage
                    }
                }
            }
        }

        BottomActionBar {
            id: bottomBar

            objectName: "bottom-bar"
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            height: implicitHeight
            converter: root.converter
            shell: root
        }
    }

    // A new screen starts at the top of its page.
    Connections {
        target: root.converter
        function onScreenChanged() {
            pageArea.contentY = 0
            // Once the new page and bars are built.
            Qt.callLater(root.focusPage) // qmllint disable type
        }
        function onIsImportingChanged() {
            Qt.callLater(root.recoverFocus) // qmllint disable type
        }
    }

    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() {
            Qt.callLater(root.recoverFocus) // qmllint disable type
        }
    }

    // Qt 6.4's Loader cannot make components bound to this file, so what it
    // loads reaches the file's ids unbound.
    // qmllint disable unqualified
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
    // qmllint enable unqualified

    // Made for each import, since most starts show none.
    Loader {
        anchors.fill: parent
        active: root.converter.isImporting
        sourceComponent: ImportOverlay {
            objectName: "import-overlay"
        }
    }

    // The presentations below are made when first wanted (LazyPresentation);
    // each binds its own flag as before.
    // Qt 6.4's Loader cannot make components bound to this file, so what it
    // loads reaches the file's ids unbound.
    // qmllint disable unqualified
    LazyPresentation {
        wanted: root.showRename
        sourceComponent: AlertDialog {
            objectName: "rename-alert"
            shown: root.showRename
            //% "Rename"
            title: L.text(QT_TRID_NOOP("rename.title"))
            //% "The extension .mp3 is kept."
            message: L.text(QT_TRID_NOOP("rename.hint"))
            onOpened: {
                nameField.forceActiveFocus()
                nameField.selectAll()
            }
            onClosed: root.showRename = false
            actions: [
                PresentationAction {
                    identifier: "rename-cancel"
                    //% "Cancel"
                    text: L.text(QT_TRID_NOOP("cancel"))
                    role: PresentationAction.Cancel
                },
                PresentationAction {
                    identifier: "rename-save"
                    //% "Save"
                    text: L.text(QT_TRID_NOOP("rename.save"))
                    isDefault: true
                    onTriggered: root.converter.renameResult(root.exportName)
                }
            ]

            TextEntry {
                id: nameField

                objectName: "export-name-field"
                width: parent.width
                //% "Name"
                placeholderText: L.text(QT_TRID_NOOP("rename.name"))
                text: root.exportName
                onTextEdited: root.exportName = text
            }
        }
    }
    // qmllint enable unqualified

    FileImporter {
        objectName: "file-importer"
        shown: root.showImporter
        //% "Choose audio"
        title: L.text(QT_TRID_NOOP("import.button"))
        onPicked: file => root.converter.importFile(file)
        onFailed: root.converter.showImportError()
        onFinished: root.showImporter = false
    }

    // qmllint disable unqualified
    LazyPresentation {
        wanted: root.converter.errorMessage.isPresent
        sourceComponent: AlertDialog {
            objectName: "error-alert"
            shown: root.converter.errorMessage.isPresent
            //% "Something went wrong"
            title: L.text(QT_TRID_NOOP("error.title"))
            message: root.converter.errorMessage.text
            onClosed: root.converter.dismissError()
            actions: [
                PresentationAction {
                    identifier: "error-feedback"
                    //% "Send feedback"
                    text: L.text(QT_TRID_NOOP("feedback.email"))
                    onTriggered: {
                        root.converter.dismissError()
                        feedbackDelay.restart()
                    }
                },
                PresentationAction {
                    identifier: "error-ok"
                    //% "OK"
                    text: L.text(QT_TRID_NOOP("ok"))
                    role: PresentationAction.Cancel
                    onTriggered: root.converter.dismissError()
                }
            ]
        }
    }
    // qmllint enable unqualified

    // The feedback sheet follows the closed alert a moment later, so the two
    // presentations never overlap.
    Timer {
        id: feedbackDelay

        interval: 350
        onTriggered: root.showErrorFeedback = true
    }

    // qmllint disable unqualified
    LazyPresentation {
        wanted: root.confirmingDeletion && !root.showLibrary
        sourceComponent: DeleteConfirmation {
            objectName: "delete-confirmation"
            converter: root.converter
            shell: root
            shown: root.confirmingDeletion && !root.showLibrary
        }
    }

    LazyPresentation {
        wanted: root.showSettings
        sourceComponent: SettingsSheet {
            objectName: "settings-sheet"
            converter: root.converter
            shown: root.showSettings
            onClosed: root.showSettings = false
        }
    }

    LazyPresentation {
        wanted: root.showImportHelp
        sourceComponent: ImportHelpSheet {
            objectName: "import-help-sheet"
            shown: root.showImportHelp
            onClosed: root.showImportHelp = false
        }
    }

    LazyPresentation {
        wanted: root.showPrivacy
        sourceComponent: PrivacySupportSheet {
            objectName: "privacy-sheet"
            converter: root.converter
            shown: root.showPrivacy
            onClosed: root.showPrivacy = false
        }
    }

    LazyPresentation {
        wanted: root.showLibrary
        sourceComponent: LibrarySheet {
            objectName: "library-sheet"
            converter: root.converter
            shell: root
        }
    }

    LazyPresentation {
        wanted: root.showErrorFeedback
        sourceComponent: FeedbackSheet {
            objectName: "feedback-sheet"
            shown: root.showErrorFeedback
            onClosed: root.showErrorFeedback = false
        }
    }
    // qmllint enable unqualified
}
