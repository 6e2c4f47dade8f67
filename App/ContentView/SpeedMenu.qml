pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.ContentView
import Tavrel.ConverterModel
import Tavrel.DesignSystem
import Tavrel.Localization

// The playback speed: the current rate, and a menu of the six rates that
// sets the model's rate.
T.Button {
    id: control

    required property ConverterModel converter
    readonly property string rateText: L.live(ConverterPages.speed(converter.playbackRate))
    readonly property appTheme theme: ThemeEnvironment.theme
    // The menu of rates, made at its first opening: most pages that show the
    // button never open it.
    property T.Popup menu: null

    function ratesMenu() {
        if (!menu)
            menu = menuComponent.createObject(control)
        return menu
    }

    font: Typography.adjusted(Typography.subheadline, Font.Medium)
    focusPolicy: Qt.StrongFocus
    topPadding: 8
    bottomPadding: 8
    leftPadding: 4
    rightPadding: 4
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(44, implicitContentHeight + topPadding + bottomPadding)
    //% "Playback speed"
    Accessible.name: L.text(QT_TRID_NOOP("playback.speed"))
    Accessible.description: rateText
    onClicked: control.ratesMenu().open()

    contentItem: RowLayout {
        spacing: 6
        opacity: control.down ? 0.55 : 1

        SymbolIcon {
            name: "speedometer"
            size: control.font.pixelSize + 3
            color: control.theme.accent
        }
        Text {
            text: control.rateText
            font: control.font
            color: control.theme.accent
        }
    }

    background: Rectangle {
        color: "transparent"
        radius: 8

        FocusRing {
            control: control
        }
    }

    Component {
        id: menuComponent

        T.Popup {
            id: ratesMenu

            // Below the button when the menu fits under it in the window, else
            // above it; the margins keep it inside the window either way.
            property bool below: true
            readonly property FocusReturn focusReturn: FocusReturn {
                popup: ratesMenu
            }

            objectName: "speed-menu"
            y: below ? control.height + 4 : -height - 4
            x: control.mirrored ? 0 : control.width - width
            margins: 8
            padding: 6
            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: true
            closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside

            onAboutToShow: below = control.mapToItem(null, 0, control.height).y + implicitHeight + 4 + margins
                                   <= control.Window.height
            // The menu opens on the rate in use, as a desktop menu does.
            onOpened: {
                for (let i = 0; i < rates.count; ++i) {
                    if (rates.itemAt(i).chosen)
                        KeyboardFocus.moveTo(rates.itemAt(i))
                }
            }

            // The list below is the menu a screen reader meets; the popup's own
            // item around it would be a dialog without a name.
            Binding {
                target: ratesMenu.contentItem.parent
                property: "Accessible.ignored"
                value: true
            }

            background: Rectangle {
                color: control.theme.surface
                radius: 14
                border.width: 1
                border.color: control.theme.border
            }

            // The menu lies in the window's overlay, outside the page's mirroring.
            contentItem: Column { // qmllint disable deferred-property-id
                LayoutMirroring.enabled: control.mirrored
                LayoutMirroring.childrenInherit: true
                Accessible.role: Accessible.PopupMenu
                //% "Playback speed"
                Accessible.name: L.text(QT_TRID_NOOP("playback.speed"))

                Repeater {
                    id: rates

                    model: control.converter.playbackRates

                    T.MenuItem {
                        id: item

                        required property real modelData
                        readonly property bool chosen: modelData === control.converter.playbackRate

                        objectName: ConverterPages.speedIdentifier(modelData)
                        text: L.live(ConverterPages.speed(modelData))
                        width: 150
                        implicitHeight: Math.max(40, implicitContentHeight + topPadding + bottomPadding)
                        leftPadding: 12
                        rightPadding: 12
                        font: Typography.body
                        focusPolicy: Qt.StrongFocus
                        checked: chosen
                        Accessible.name: text
                        // The arrows walk the menu (Tab does too).
                        Keys.onUpPressed: KeyboardFocus.moveTo(nextItemInFocusChain(false))
                        Keys.onDownPressed: KeyboardFocus.moveTo(nextItemInFocusChain(true))
                        onClicked: {
                            control.converter.setPlaybackRate(modelData)
                            ratesMenu.close()
                        }

                        contentItem: RowLayout {
                            spacing: 8

                            Text {
                                text: item.text
                                font: item.font
                                color: control.theme.ink
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                            }
                            SymbolIcon {
                                visible: item.chosen
                                name: "checkmark"
                                color: control.theme.accent
                            }
                        }

                        background: Rectangle {
                            radius: 8
                            color: item.down ? control.theme.inset : "transparent"

                            FocusRing {
                                control: item
                            }
                        }
                    }
                }
            }
        }
    }
}
