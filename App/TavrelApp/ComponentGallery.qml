import QtQuick
import QtQuick.Layouts
import Tavrel.DesignSystem
import Tavrel.Localization

// The shared components in the theme in effect. The screens of the app take
// this place as they arrive.
Flickable {
    id: root

    readonly property appTheme theme: ThemeEnvironment.theme

    objectName: "component-gallery"
    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column

        x: 24
        y: 24
        width: root.width - 48
        spacing: 24

        RowLayout {
            spacing: 11
            Layout.fillWidth: true

            AudioMark {
                objectName: "gallery-mark"
                size: 32
            }
            Text {
                objectName: "app-name"
                text: AppIdentity.name
                font: Typography.headline
                color: root.theme.ink
            }
            Item {
                Layout.fillWidth: true
            }
            FormatBadge {
                objectName: "gallery-badge-active"
                title: "MP3"
                active: true
            }
        }

        Surface {
            objectName: "gallery-surface"

            ColumnLayout {
                width: parent.width
                spacing: 8

                Eyebrow {
                    objectName: "gallery-eyebrow"
                    title: L.text("home.source").toUpperCase()
                }
                Text {
                    text: L.text("home.title")
                    font: Typography.adjusted(Typography.title, Font.Bold)
                    color: root.theme.ink
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                Text {
                    text: L.text("home.subtitle")
                    font: Typography.subheadline
                    color: root.theme.secondary
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }
                RowLayout {
                    spacing: 8

                    FormatBadge {
                        objectName: "gallery-badge"
                        title: "M4A"
                    }
                    FormatBadge {
                        title: "AAC · WAV"
                    }
                }
            }
        }

        Surface {
            WaveformView {
                objectName: "gallery-waveform"
                width: parent.width
                // The card sizes itself from its content's implicit height.
                implicitHeight: 64
                samples: Array.from({ length: 56 }, (_, i) => 0.12 + 0.78 * Math.abs(Math.sin(i * 0.37) * Math.cos(i * 0.11)))
                fraction: 0.5
            }
        }

        WaveformView {
            objectName: "gallery-waveform-empty"
            Layout.fillWidth: true
            Layout.preferredHeight: 24
        }

        PrimaryButton {
            objectName: "gallery-primary"
            text: L.text("convert.button")
        }
        PrimaryButton {
            objectName: "gallery-primary-disabled"
            text: L.text("convert.button")
            enabled: false
        }
        SecondaryButton {
            objectName: "gallery-secondary"
            text: L.text("cancel")
        }

        Flow {
            objectName: "gallery-symbols"
            Layout.fillWidth: true
            spacing: 12

            Repeater {
                model: ["arrow.forward", "chevron.backward", "chevron.forward", "plus", "arrow.up.doc",
                    "waveform", "lock.shield", "tray", "trash", "play.fill", "pause.fill", "speedometer",
                    "pencil", "square.and.arrow.up", "globe", "star", "envelope", "checkmark.seal",
                    "slider.horizontal.3"]

                SymbolIcon {
                    required property string modelData

                    name: modelData
                    size: 22
                    color: root.theme.accent
                }
            }
        }

        Text {
            objectName: "gallery-theme-name"
            text: L.text(root.theme.nameKey) + " · " + L.text(root.theme.detailKey)
            font: Typography.footnote
            color: root.theme.secondary
        }
    }
}
