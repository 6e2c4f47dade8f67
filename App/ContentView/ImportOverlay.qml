pragma ComponentBehavior: Bound
import QtQuick
import Tavrel.DesignSystem
import Tavrel.Localization

// Lies over the whole screen while an import runs: dims it, takes every
// pointer event and shows that the file is being prepared.
Rectangle {
    id: overlay

    readonly property appTheme theme: ThemeEnvironment.theme

    color: Qt.rgba(theme.background.r, theme.background.g, theme.background.b, 0.82)

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        objectName: "import-progress"
        anchors.centerIn: parent
        width: content.implicitWidth + 56
        height: content.implicitHeight + 56
        radius: 20
        color: overlay.theme.surface
        Accessible.role: Accessible.ProgressBar
        Accessible.name: label.text

        Column {
            id: content

            anchors.centerIn: parent
            spacing: 12

            Item {
                id: spinner

                anchors.horizontalCenter: parent.horizontalCenter
                width: 28
                height: 28

                Repeater {
                    model: 8

                    Rectangle {
                        required property int index
                        readonly property real angle: index * Math.PI / 4
                        x: spinner.width / 2 + 10 * Math.cos(angle) - width / 2
                        y: spinner.height / 2 + 10 * Math.sin(angle) - height / 2
                        width: 5
                        height: 5
                        radius: 2.5
                        color: overlay.theme.secondary
                        opacity: 0.25 + 0.75 * index / 7
                    }
                }

                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: overlay.visible
                }
            }

            Text {
                id: label

                //% "Preparing audio…"
                text: L.text(QT_TRID_NOOP("import.preparing"))
                font: Typography.subheadline
                color: overlay.theme.ink
                Accessible.ignored: true
            }
        }
    }
}
