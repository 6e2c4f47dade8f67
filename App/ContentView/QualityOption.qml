import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// One bit rate to choose, as a card. At accessibility text sizes the badge and
// the bit rate move under the title so the texts keep their width.
T.RadioButton {
    id: option

    required property ConverterModel converter
    // One of ConverterPages.qualityOptions().
    required property var quality

    readonly property appTheme theme: ThemeEnvironment.theme
    readonly property bool selected: converter.quality === quality.kbps
    readonly property bool accessibilitySize: Typography.isAccessibilitySize

    objectName: "quality-" + quality.kbps
    Layout.fillWidth: true
    // The model holds the choice: a click only asks for it.
    checkable: false
    autoExclusive: false
    checked: selected
    indicator: null
    padding: 15
    focusPolicy: Qt.StrongFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    // What the card shows, in its order: the name, the rate, the badge. Each
    // part is already in the user's language; the comma only paces the reading.
    Accessible.name: [L.text(quality.titleKey), L.fixedFormat("%d kbps", quality.kbps)]
                     //% "Recommended"
                     .concat(quality.recommended ? [L.text(QT_TRID_NOOP("quality.recommended"))] : [])
                     .join(", ")
    Accessible.description: L.text(quality.detailKey)
    onClicked: converter.quality = quality.kbps

    contentItem: RowLayout {
        spacing: 12

        SymbolIcon {
            name: option.selected ? "largecircle.fill.circle" : "circle"
            size: Typography.title3.pixelSize
            color: option.selected ? option.theme.accent
                                   : Qt.rgba(option.theme.secondary.r, option.theme.secondary.g,
                                             option.theme.secondary.b, 0.5)
        }

        ColumnLayout {
            spacing: 5
            Layout.fillWidth: true

            // The fitted texts claim no width of their own: the column's
            // width must not follow the size they step down to.
            Text {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                text: L.text(option.quality.titleKey)
                font: Typography.fitting(Typography.adjusted(Typography.subheadline, Font.DemiBold), text, parent.width)
                color: option.theme.ink
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "quality-badge-below"
                visible: option.accessibilitySize && option.quality.recommended
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                //% "Recommended"
                text: L.text(QT_TRID_NOOP("quality.recommended"))
                font: Typography.fitting(Typography.adjusted(Typography.caption2, Font.Medium), text, parent.width)
                color: option.theme.accent
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: L.text(option.quality.detailKey)
                font: Typography.caption
                color: option.theme.secondary
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "quality-rate-below"
                visible: option.accessibilitySize
                text: L.fixedFormat("%d kbps", option.quality.kbps)
                font: Typography.adjusted(Typography.caption, Font.Normal, true)
                color: option.theme.accent
            }
        }

        RowLayout {
            objectName: "quality-trailing"
            visible: !option.accessibilitySize
            spacing: 8

            Text {
                visible: option.quality.recommended
                //% "Recommended"
                text: L.text(QT_TRID_NOOP("quality.recommended"))
                font: Typography.caption2
                color: option.theme.accent
            }
            Text {
                text: L.fixedFormat("%d", option.quality.kbps)
                font: Typography.adjusted(Typography.subheadline, Font.Medium, true)
                color: option.selected ? option.theme.accent : option.theme.secondary
            }
            Text {
                text: "kbps"
                font: Typography.caption2
                color: option.theme.secondary
            }
        }
    }

    background: Rectangle {
        radius: 16
        color: option.selected ? Qt.rgba(option.theme.accent.r, option.theme.accent.g, option.theme.accent.b, 0.06)
                               : option.theme.surface
        border.width: option.selected ? 1.5 : 1
        border.color: option.selected ? option.theme.accent : option.theme.border

        FocusRing {
            control: option
        }
    }
}
