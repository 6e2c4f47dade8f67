import QtQuick
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// The feedback sheet's content: what feedback is for, a button that opens
// the mail program with the prefilled message, and the address with a copy
// button for when no mail program takes it. Shown in the feedback sheet,
// whose Done button closes it.
SettingsPage {
    id: page

    // Read together, so the address shown is the one in the link.
    readonly property string address: FeedbackConfiguration.emailAddress
    readonly property string link: FeedbackConfiguration.emailURL
    readonly property bool configured: address !== "" && link !== ""
    property bool copied: false

    //% "Feedback"
    title: L.text(QT_TRID_NOOP("feedback.title"))
    spacing: 20
    objectName: "feedback-view"

    Text {
        width: parent.width
        //% "Tell us what works and what does not."
        text: L.text(QT_TRID_NOOP("feedback.intro"))
        font: Typography.headline
        color: page.theme.ink
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    BodyText {
        width: parent.width
        //% "Your message goes only to us. Attach a recording only if you want to."
        text: L.text(QT_TRID_NOOP("feedback.privacy"))
    }

    PrimaryButton {
        id: compose

        objectName: "compose-feedback"
        visible: page.configured
        //% "Send feedback"
        text: L.text(QT_TRID_NOOP("feedback.email"))
        Accessible.role: Accessible.Button
        onClicked: SupportActions.openUrl(page.link)

        contentItem: Item {
            implicitWidth: children[0].implicitWidth
            implicitHeight: children[0].implicitHeight

            Row {
                anchors.centerIn: parent
                spacing: 8

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "envelope"
                    size: 20
                    color: compose.foreground
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: compose.text
                    font: compose.font
                    color: compose.foreground
                }
            }
        }
    }

    Text {
        width: parent.width
        visible: page.configured
        //% "No mail app? Write to this address instead:"
        text: L.text(QT_TRID_NOOP("feedback.mailFallback"))
        font: Typography.footnote
        color: page.theme.secondary
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    TextEdit {
        objectName: "feedback-email-address"
        width: parent.width
        visible: page.configured
        text: page.address
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        font: Typography.subheadline
        color: page.theme.ink
        selectionColor: page.theme.accent
        selectedTextColor: page.theme.onAccent
        horizontalAlignment: TextEdit.AlignLeft
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.readOnly: true
    }

    PlainButton {
        id: copy

        objectName: "copy-feedback-email"
        anchors.left: parent.left
        visible: page.configured
        padding: 2
        cornerRadius: 6
        text: page.copied ? L.text(/*% "Copied" */ QT_TRID_NOOP("feedback.copied")) : L.text(/*% "Copy address" */ QT_TRID_NOOP("feedback.copyEmail"))
        font: Typography.body
        implicitHeight: Math.max(32, implicitContentHeight + topPadding + bottomPadding)
        onClicked: {
            SupportActions.copyText(page.address)
            page.copied = true
        }

        contentItem: Row {
            spacing: 8

            SymbolIcon {
                objectName: "copy-feedback-symbol"
                anchors.verticalCenter: parent.verticalCenter
                name: page.copied ? "checkmark" : "doc.on.doc"
                size: 18
                color: page.theme.accent
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: copy.text
                font: copy.font
                color: page.theme.accent
                opacity: copy.down ? 0.6 : 1
            }
        }
    }

    BodyText {
        objectName: "feedback-not-configured"
        width: parent.width
        visible: !page.configured
        //% "Contact details are not available in this version."
        text: L.text(QT_TRID_NOOP("legal.notConfigured"))
        color: page.theme.ink
    }
}
