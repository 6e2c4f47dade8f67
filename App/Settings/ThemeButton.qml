import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization

// One theme of the appearance list: a swatch in the row's own theme, its
// name and description, and a check mark while it is the stored choice.
// Checked follows the stored setting; a tap writes it.
T.RadioButton {
    id: control

    required property appTheme rowTheme
    readonly property bool chosen: AppearanceSetting.rawValue === rowTheme.rawValue
    readonly property appTheme theme: ThemeEnvironment.theme

    objectName: "theme-" + rowTheme.rawValue
    width: parent ? parent.width : implicitWidth
    padding: 16
    focusPolicy: Qt.StrongFocus
    text: L.text(rowTheme.nameKey)
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    checked: chosen
    Accessible.name: text
    Accessible.description: L.text(rowTheme.detailKey)
    onClicked: AppearanceSetting.rawValue = rowTheme.rawValue

    contentItem: RowLayout {
        spacing: 14

        Rectangle {
            objectName: "theme-swatch"
            implicitWidth: 58
            implicitHeight: 42
            radius: 9
            color: control.rowTheme.background

            Row {
                anchors.fill: parent
                anchors.margins: 7
                spacing: 3

                Rectangle {
                    objectName: "theme-swatch-surface"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    radius: 4
                    color: control.rowTheme.surface
                }
                Rectangle {
                    objectName: "theme-swatch-accent"
                    width: (parent.width - parent.spacing) / 2
                    height: parent.height
                    radius: 4
                    color: control.rowTheme.accent
                }
            }
        }

        Column {
            Layout.fillWidth: true
            spacing: 4

            Text {
                width: parent.width
                text: control.text
                font: Typography.headline
                color: control.theme.ink
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: L.text(control.rowTheme.detailKey)
                font: Typography.caption
                color: control.theme.secondary
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }

        SymbolIcon {
            objectName: "theme-check"
            name: "checkmark.circle.fill"
            size: 22
            color: control.theme.accent
            opacity: control.chosen ? 1 : 0
        }
    }

    background: Rectangle {
        color: control.theme.surface
        radius: 16
        opacity: control.down ? 0.7 : 1

        FocusRing {
            control: control
        }
    }
}
