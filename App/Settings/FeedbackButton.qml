import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// The small envelope button that opens the feedback sheet. It brings the
// sheet with it, so it can stand on any screen; the presenter sets the font.
T.Button {
    id: control

    property bool isPresented: false
    readonly property appTheme theme: ThemeEnvironment.theme

    objectName: "email-feedback"
    //% "Send feedback"
    text: L.text(QT_TRID_NOOP("feedback.email"))
    padding: 2
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(28, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: isPresented = true

    contentItem: Row {
        spacing: 8

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "envelope"
            size: control.font.pixelSize + 2
            color: control.theme.accent
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font: control.font
            color: control.theme.accent
            opacity: control.down ? 0.6 : 1
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 6

        FocusRing {
            control: control
        }
    }

    FeedbackSheet {
        objectName: "email-feedback-sheet"
        shown: control.isPresented
        onClosed: control.isPresented = false
    }
}
