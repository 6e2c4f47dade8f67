pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// How to bring audio in from other apps, in three numbered steps. Shown in a
// sheet, whose Done button closes it.
SettingsPage {
    id: page

    // The three steps, each a title and its detail.
    readonly property var steps: [
        [L.text(/*% "Find the recording" */ QT_TRID_NOOP("import.step1")), L.text(/*% "Open the folder or app where you keep the audio file." */ QT_TRID_NOOP("import.step1Detail"))],
        [L.text(/*% "Choose “Open With”" */ QT_TRID_NOOP("import.step2")), L.text(/*% "Right-click the file and choose “Open With” (KDE) or “Open With…” (GNOME Files)." */ QT_TRID_NOOP("import.step2Detail"))],
        [L.text(/*% "Choose Tavrel or Send to Tavrel" */ QT_TRID_NOOP("import.step3")), L.text(/*% "“Tavrel” opens the file in the app at once. “Send to Tavrel” keeps a copy, and Tavrel imports that copy the next time you open or switch back to Tavrel." */ QT_TRID_NOOP("import.step3Detail"))],
    ]

    objectName: "import-help-view"

    Text {
        objectName: "import-help-title"
        width: parent.width
        //% "Bring audio from other apps"
        text: L.text(QT_TRID_NOOP("import.helpTitle"))
        font: Typography.fitting(Typography.adjusted(Typography.title2, Font.Bold), text, width)
        color: page.theme.ink
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    BodyText {
        width: parent.width
        //% "Sound recorders and file managers can all send audio to Tavrel."
        text: L.text(QT_TRID_NOOP("import.sourcesHint"))
    }

    Repeater {
        model: page.steps

        RowLayout {
            id: step

            required property var modelData
            required property int index
            readonly property int number: index + 1

            objectName: "import-step-" + number
            width: parent.width
            spacing: 16

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 34
                implicitHeight: 34
                radius: 17
                color: Qt.rgba(page.theme.accent.r, page.theme.accent.g, page.theme.accent.b, 0.1)
                Accessible.ignored: true

                Text {
                    objectName: "import-step-badge"
                    anchors.centerIn: parent
                    text: L.fixedFormat("%d", step.number)
                    font: Typography.adjusted(Typography.headline, Font.DemiBold, true)
                    color: page.theme.accent
                }
            }

            Column {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 7

                HeadingText {
                    objectName: "import-step-title"
                    width: parent.width
                    text: step.modelData[0]
                }
                BodyText {
                    width: parent.width
                    text: step.modelData[1]
                }
            }
        }
    }

    Surface {
        objectName: "import-help-privacy"

        RowLayout {
            width: parent.width
            spacing: 10

            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                name: "lock.shield"
                size: 18
                color: page.theme.secondary
            }
            BodyText {
                Layout.fillWidth: true
                //% "Shared files stay on this device."
                text: L.text(QT_TRID_NOOP("import.helpPrivacy"))
            }
        }
    }
}
