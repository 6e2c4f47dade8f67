pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// The settings screen, with its own navigation stack: the language list and
// the privacy screen are pushed on it, the import help opens in a sheet above.
// The presenting sheet shows `title` and closes it with its Done button.
FocusScope {
    id: root

    required property ConverterModel converter

    property bool showHelp: false
    readonly property string title: (stack.currentItem as SettingsPage)?.title ?? ""
    readonly property int depth: stack.depth
    readonly property Item currentPage: stack.currentItem
    readonly property appTheme theme: ThemeEnvironment.theme

    // The row that pushed the page on top, which has the focus again once
    // the page is gone.
    property Item opener: null

    function push(page) {
        opener = KeyboardFocus.focusedItem(root)
        stack.push(page)
        // A pushed page starts at its first control, passing over one that
        // deletes; the screen reader then reads the page's panel with it.
        const pushed = stack.currentItem as SettingsPage
        let first = KeyboardFocus.firstControl(pushed)
        if (first && first === pushed.destructiveControl)
            first = KeyboardFocus.neighbourInGroup(pushed, true, first) ?? back
        KeyboardFocus.moveTo(first)
    }

    function goBack() {
        if (stack.depth > 1) {
            stack.pop()
            KeyboardFocus.moveTo(opener)
            opener = null
        }
    }

    objectName: "settings-view"

    Item {
        id: navigation

        anchors.left: parent.left
        anchors.right: parent.right
        height: stack.depth > 1 ? 44 : 0
        visible: stack.depth > 1

        PlainButton {
            id: back

            objectName: "settings-back"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            padding: 6
            // It shows the page it returns to, as a desktop's back button
            // does; a screen reader hears what it does, then where to.
            //% "Settings"
            text: L.text(QT_TRID_NOOP("settings.title"))
            //% "Back"
            Accessible.name: L.text(QT_TRID_NOOP("home.back"))
            Accessible.description: text
            implicitHeight: 44
            onClicked: root.goBack()

            contentItem: Row {
                spacing: 4

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.backward"
                    size: 22
                    color: root.theme.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: back.text
                    font: Typography.body
                    color: root.theme.accent
                    opacity: back.down ? 0.6 : 1
                }
            }
        }
    }

    T.StackView {
        id: stack

        objectName: "settings-stack"
        anchors.top: navigation.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        clip: true
        initialItem: mainPage
        // Only holds the pages; the page on top carries the name.
        Accessible.ignored: true
    }

    Component {
        id: mainPage

        SettingsPage {
            //% "Settings"
            title: L.text(QT_TRID_NOOP("settings.title"))

            CardButton {
                objectName: "language-settings"
                symbol: "globe"
                //% "Language"
                text: L.text(QT_TRID_NOOP("settings.language"))
                value: AppLanguageSettings.selectionName
                chevron: true
                onClicked: root.push(languagePage)
            }

            Column {
                width: parent.width
                spacing: 12

                Eyebrow {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    //% "Appearance"
                    title: L.text(QT_TRID_NOOP("settings.appearance"))
                }
                Repeater {
                    model: AppThemes.allCases

                    ThemeButton {
                        required property var modelData
                        rowTheme: modelData
                    }
                }
            }

            Surface {
                Column {
                    width: parent.width
                    spacing: 16

                    LinkButton {
                        objectName: "rate-app"
                        anchors.left: parent.left
                        url: FeedbackConfiguration.reviewURL
                        symbol: "star"
                        //% "Rate Tavrel"
                        text: L.text(QT_TRID_NOOP("review.rateApp"))
                        font: Typography.adjusted(Typography.subheadline, Font.Medium)
                    }
                    FeedbackButton {
                        anchors.left: parent.left
                        font: Typography.adjusted(Typography.subheadline, Font.Medium)
                    }
                }
            }

            CardButton {
                objectName: "privacy-support"
                symbol: "hand.raised"
                //% "Privacy and support"
                text: L.text(QT_TRID_NOOP("legal.title"))
                onClicked: root.push(privacyPage)
            }

            CardButton {
                objectName: "settings-import-help"
                symbol: "waveform"
                //% "Importing from other apps"
                text: L.text(QT_TRID_NOOP("import.voiceMemos"))
                font: Typography.subheadline
                chevron: true
                onClicked: root.showHelp = true
            }

            Column {
                width: parent.width
                spacing: 12

                Eyebrow {
                    width: parent.width
                    horizontalAlignment: Text.AlignLeft
                    //% "About"
                    title: L.text(QT_TRID_NOOP("about.title"))
                }
                Text {
                    width: parent.width
                    //% "Tavrel converts your audio on this device. It sends no recordings anywhere and collects no data."
                    text: L.text(QT_TRID_NOOP("about.privacy"))
                    font: Typography.footnote
                    color: root.theme.secondary
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    width: parent.width
                    //% "Files can be M4A, AAC or WAV with one or two channels, up to 500 MB and four hours long."
                    text: L.text(QT_TRID_NOOP("about.limits"))
                    font: Typography.footnote
                    color: root.theme.secondary
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                NoticeDisclosure {
                    objectName: "lame-license"
                    title: "LAME 3.100 · LGPL"
                    notice: "LAME-LICENSE"
                }
                LinkButton {
                    objectName: "open-source-notices"
                    anchors.left: parent.left
                    url: ComplianceConfiguration.openSourceURL
                    //% "Open-source notices"
                    text: L.text(QT_TRID_NOOP("about.openSource"))
                    font: Typography.footnote
                }
                NoticeDisclosure {
                    objectName: "rnnoise-license"
                    title: "RNNoise 0.2 · BSD"
                    notice: "RNNOISE-LICENSE"
                }
            }

            Text {
                objectName: "settings-version"
                width: parent.width
                text: AppIdentity.name + " · " + AppIdentity.version
                textFormat: Text.PlainText
                font: Typography.caption
                color: root.theme.secondary
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
        }
    }

    Component {
        id: languagePage
        LanguageSettingsView {}
    }

    Component {
        id: privacyPage
        PrivacySupportView {
            converter: root.converter
        }
    }

    ImportHelpSheet {
        objectName: "settings-import-help-sheet"
        shown: root.showHelp
        onClosed: root.showHelp = false
    }
}
