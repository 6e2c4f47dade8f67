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

    //% "Privacy and support"
    title: L.text(QT_TRID_NOOP("legal.title"))
    objectName: "privacy-support-view"
    destructiveControl: deletion

    SectionText { titleKey: /*% "Privacy" */ QT_TRID_NOOP("legal.privacy"); textKey: /*% "Your recordings are processed and stored only on this device." */ QT_TRID_NOOP("legal.localData") }
    SectionText { titleKey: /*% "Retention" */ QT_TRID_NOOP("legal.retention"); textKey: /*% "Files stay until you delete them or remove the app." */ QT_TRID_NOOP("legal.retentionDetail") }
    SectionText { titleKey: /*% "Your choices" */ QT_TRID_NOOP("legal.choices"); textKey: /*% "You decide which files to convert, keep, share or delete." */ QT_TRID_NOOP("legal.choicesDetail") }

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
            //% "Delete all local audio"
            text: L.text(QT_TRID_NOOP("legal.deleteAudio"))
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
        //% "License agreement"
        text: L.text(QT_TRID_NOOP("legal.eula"))
    }

    Column {
        objectName: "privacy-contact"
        width: parent.width
        spacing: 14

        HeadingText {
            width: parent.width
            //% "Contact"
            text: L.text(QT_TRID_NOOP("legal.contact"))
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
            //% "Full privacy policy"
            text: L.text(QT_TRID_NOOP("legal.fullPolicy"))
        }
        LinkButton {
            objectName: "support-page"
            anchors.left: parent.left
            url: ComplianceConfiguration.supportURL
            //% "Support"
            text: L.text(QT_TRID_NOOP("legal.support"))
        }
        LinkButton {
            objectName: "support-email"
            anchors.left: parent.left
            url: ComplianceConfiguration.supportEmailURL
            //% "Email"
            text: L.text(QT_TRID_NOOP("legal.email"))
        }
        FeedbackButton {
            anchors.left: parent.left
            font: Typography.subheadline
        }
        CaptionText {
            objectName: "contact-not-configured"
            width: parent.width
            visible: ComplianceConfiguration.privacyURL === "" || ComplianceConfiguration.supportEmailURL === ""
            //% "Contact details are not available in this version."
            text: L.text(QT_TRID_NOOP("legal.notConfigured"))
        }
        Text {
            width: parent.width
            //% "Questions about privacy? Write to us."
            text: L.text(QT_TRID_NOOP("legal.contactHint"))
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
        //% "Delete all local audio?"
        title: L.text(QT_TRID_NOOP("legal.deleteTitle"))
        //% "This removes every imported file and every MP3 that Tavrel keeps on this device."
        message: L.text(QT_TRID_NOOP("legal.deleteDetail"))
        onClosed: page.confirmDeletion = false
        actions: [
            PresentationAction {
                identifier: "delete-local-audio-confirm"
                //% "Delete"
                text: L.text(QT_TRID_NOOP("legal.deleteConfirm"))
                role: PresentationAction.Destructive
                onTriggered: {
                    page.feedbackKey = page.converter && page.converter.clearLocalAudioReportingSuccess()
                                       ? /*% "All local audio was deleted." */ QT_TRID_NOOP("legal.deleted") : /*% "The audio could not be deleted. Please try again." */ QT_TRID_NOOP("legal.actionFailed")
                    Announcer.announce(L.text(page.feedbackKey))
                }
            },
            PresentationAction {
                identifier: "delete-local-audio-cancel"
                //% "Cancel"
                text: L.text(QT_TRID_NOOP("cancel"))
                role: PresentationAction.Cancel
            }
        ]
    }
}
