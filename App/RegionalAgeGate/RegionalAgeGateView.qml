import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.RegionalAgeGate

// Stands in front of the converter screen. Where the gate applies, the
// content is shown only while the check allows it, and is built anew each
// time it does; otherwise the waiting or retry screen stands in its place.
Item {
    id: root

    required property RegionalAgeGate gate
    // The screen behind the gate.
    required property Component content
    // The privacy and support screen, shown as a sheet over the gate's screen.
    property Component privacySheet: null

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property bool applies: gate.applies()
    readonly property int phase: gate.check.phase
    readonly property bool showsContent: !applies || phase === RegionalAgeCheck.Phase.allowed

    Component.onCompleted: gate.appeared()
    Component.onDestruction: gate.disappeared()

    Loader {
        id: contentLoader
        objectName: "age-gate-content"
        anchors.fill: parent
        active: root.showsContent
        sourceComponent: root.content
    }

    Rectangle {
        objectName: "age-gate-screen"
        anchors.fill: parent
        visible: !root.showsContent
        color: root.theme.background

        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 560 - 48)
            spacing: 22

            Text {
                Layout.fillWidth: true
                //% "Checking your age range"
                text: L.text(QT_TRID_NOOP("age.title"))
                font: Typography.fitting(Typography.adjusted(Typography.title2, Font.Bold), text, parent.width)
                color: root.theme.ink
                wrapMode: Text.WordWrap
                // Follows the layout's direction, not the text's.
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                Layout.fillWidth: true
                //% "Regional rules ask us to confirm that you have shared an age range before you use Tavrel."
                text: L.text(QT_TRID_NOOP("age.detail"))
                font: Typography.body
                color: root.theme.secondary
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignLeft
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }

            BusyRing {
                objectName: "age-gate-progress"
                visible: root.phase === RegionalAgeCheck.Phase.checking
                color: root.theme.secondary
            }

            PrimaryButton {
                objectName: "age-gate-retry"
                visible: root.phase === RegionalAgeCheck.Phase.retry
                //% "Try again"
                text: L.text(QT_TRID_NOOP("retry"))
                onClicked: root.gate.retry()
                Accessible.onPressAction: root.gate.retry()
            }

            PlainButton {
                id: privacyButton
                objectName: "age-gate-privacy"
                Layout.alignment: Qt.AlignLeading
                //% "Privacy and support"
                text: L.text(QT_TRID_NOOP("legal.title"))
                font: Typography.body
                padding: 8
                leftPadding: 0
                rightPadding: 0
                cornerRadius: 6
                onClicked: privacyPopupLoader.active = true
                contentItem: Text {
                    text: privacyButton.text
                    font: privacyButton.font
                    color: root.theme.accent
                    opacity: privacyButton.down ? 0.6 : 1
                }
            }
        }
    }

    // The sheet stays over the gate's screen until closed; closing it shows
    // the gate's screen as it was.
    Loader {
        id: privacyPopupLoader
        objectName: "age-gate-privacy-sheet"
        active: false
        sourceComponent: root.privacySheet
        onLoaded: (item as T.Popup).closed.connect(() => privacyPopupLoader.active = false)
    }
}
