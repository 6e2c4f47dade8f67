import QtQuick
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Presentation
import Tavrel.Settings

// How the app treats the user's data, the deletion of all local audio, the
// licence agreement and the operator's contact details. The presenter gives
// the navigation container and shows `title`; without a converter the
// deletion button is left out. Configured texts are drawn as plain text.
SettingsPage {
    id: page

    property ConverterModel converter: null

    property bool confirmDeletion: false
    // The key of the last deletion's result text, empty before the first.
    property string feedbackKey: ""

    title: L.text("legal.title")
    objectName: "privacy-support-view"
    destructiveControl: deletion

    SectionText { titleKey: "legal.privacy"; textKey: "legal.localData" }
    SectionText { titleKey: "legal.retention"; textKey: "legal.retentionDetail" }
    SectionText { titleKey: "legal.choices"; textKey: "legal.choicesDetail" }

    Column {
        width: parent.width
        spacing: 14

        PlainButton {
            id: deletion

            readonly property color destructive: PresentationColors.destructive(page.theme)

            objectName: "delete-local-audio"
            anchors.left: parent.left
            visible: page.converter !== null
            enabled: page.converter !== null && !page.converter.isBusy
            padding: 2
            cornerRadius: 6
            text: L.text("legal.deleteAudio")
            implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
            onClicked: page.confirmDeletion = true

            contentItem: Text {
                text: deletion.text
                font: Typography.body
                color: deletion.destructive
                opacity: !deletion.enabled ? 0.45 : deletion.down ? 0.6 : 1
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }

        BodyText {
            objectName: "privacy-feedback"
            width: parent.width
            visible: page.feedbackKey !== ""
            text: page.feedbackKey === "" ? "" : L.text(page.feedbackKey)
            color: page.theme.ink
        }
    }

    LinkButton {
        objectName: "license-agreement"
        anchors.left: parent.left
        url: ComplianceConfiguration.licenseAgreementURL
        text: L.text("legal.eula")
    }

    Column {
        objectName: "privacy-contact"
        width: parent.width
        spacing: 14

        HeadingText {
            width: parent.width
            text: L.text("legal.contact")
        }
        TextEdit {
            objectName: "operator-name"
            width: parent.width
            visible: text !== ""
            text: ComplianceConfiguration.operatorName
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Typography.body
            color: page.theme.ink
            selectionColor: page.theme.accent
            selectedTextColor: page.theme.onAccent
            horizontalAlignment: TextEdit.AlignLeft
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        LinkButton {
            objectName: "privacy-policy"
            anchors.left: parent.left
            url: ComplianceConfiguration.privacyURL
            text: L.text("legal.fullPolicy")
        }
        LinkButton {
            objectName: "support-page"
            anchors.left: parent.left
            url: ComplianceConfiguration.supportURL
            text: L.text("legal.support")
        }
        LinkButton {
            objectName: "support-email"
            anchors.left: parent.left
            url: ComplianceConfiguration.supportEmailURL
            text: L.text("legal.email")
        }
        FeedbackButton {
            anchors.left: parent.left
            font: Typography.subheadline
        }
        CaptionText {
            objectName: "contact-not-configured"
            width: parent.width
            visible: ComplianceConfiguration.privacyURL === "" || ComplianceConfiguration.supportEmailURL === ""
            text: L.text("legal.notConfigured")
        }
        Text {
            width: parent.width
            text: L.text("legal.contactHint")
            font: Typography.footnote
            color: page.theme.secondary
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    AlertDialog {
        objectName: "delete-local-audio-alert"
        shown: page.confirmDeletion
        title: L.text("legal.deleteTitle")
        message: L.text("legal.deleteDetail")
        onClosed: page.confirmDeletion = false
        actions: [
            PresentationAction {
                identifier: "delete-local-audio-confirm"
                text: L.text("legal.deleteConfirm")
                role: PresentationAction.Destructive
                onTriggered: {
                    page.feedbackKey = page.converter && page.converter.clearLocalAudioReportingSuccess()
                                       ? "legal.deleted" : "legal.actionFailed"
                    Announcer.announce(L.text(page.feedbackKey))
                }
            },
            PresentationAction {
                identifier: "delete-local-audio-cancel"
                text: L.text("cancel")
                role: PresentationAction.Cancel
            }
        ]
    }
}
