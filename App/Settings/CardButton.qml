import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem

// A row of the settings area that leads somewhere: a symbol, the text, an
// optional value and chevron, on the surface colour in a rounded card.
T.Button {
    id: control

    property string symbol
    // Shown before the chevron, as plain text.
    property string value
    property bool chevron: false
    property real radius: 16

    readonly property appTheme theme: ThemeEnvironment.theme

    width: parent ? parent.width : implicitWidth
    padding: 18
    font: Typography.headline
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: value === "" ? text : text + ", " + value

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 12

        SymbolIcon {
            name: control.symbol
            visible: control.symbol !== ""
            size: 20
            color: control.theme.accent
        }
        // The value stands beside the text while both fit on one line, and
        // under it when they do not (a long value, large text), so neither
        // is squeezed to a letter a line.
        GridLayout {
            id: texts

            readonly property bool stacked: control.value !== ""
                                            && label.implicitWidth + columnSpacing + valueText.implicitWidth > width

            Layout.fillWidth: true
            // The room left beside the symbols, whatever the texts ask for.
            Layout.preferredWidth: 0
            columns: stacked ? 1 : 2
            columnSpacing: 12
            rowSpacing: 4

            Text {
                id: label

                Layout.fillWidth: true
                text: control.text
                font: control.font
                color: control.theme.ink
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                id: valueText

                objectName: "card-value"
                Layout.fillWidth: texts.stacked
                visible: control.value !== ""
                text: control.value
                textFormat: Text.PlainText
                font: Typography.subheadline
                color: control.theme.secondary
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
        }
        SymbolIcon {
            name: "chevron.forward"
            visible: control.chevron
            size: 14
            color: control.theme.secondary
        }
    }

    background: Rectangle {
        color: control.theme.surface
        radius: control.radius
        opacity: control.down ? 0.7 : 1

        FocusRing {
            control: control
        }
    }
}
