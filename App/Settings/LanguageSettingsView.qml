pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Tavrel.DesignSystem
import Tavrel.Localization
import Tavrel.Settings

// The searchable list of interface languages. A row switches the whole app
// to its language at once; the list stays open with its search.
SettingsPage {
    id: page

    property alias languageSearch: search.text

    //% "Language"
    title: L.text(QT_TRID_NOOP("settings.language"))
    spacing: 16
    objectName: "language-list"

    LanguageList {
        id: languages
        search: page.languageSearch
    }

    // The search field and the rows: Up and Down move between them without
    // choosing a language, and the page does not scroll under them.
    Column {
        id: rows

        objectName: "language-rows"
        width: parent.width
        spacing: page.spacing
        Keys.onPressed: event => {
            if ((event.key !== Qt.Key_Up && event.key !== Qt.Key_Down) || (event.modifiers & ~Qt.KeypadModifier))
                return
            event.accepted = true
            KeyboardFocus.moveTo(KeyboardFocus.neighbourInGroup(rows, event.key === Qt.Key_Down))
        }

        T.TextField {
            id: search

            objectName: "language-search"
            width: rows.width
            implicitWidth: implicitBackgroundWidth + leftInset + rightInset
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     contentHeight + topPadding + bottomPadding)
            padding: 12
            leftPadding: 14
            rightPadding: 14
            font: Typography.body
            color: page.theme.ink
            selectionColor: page.theme.accent
            selectedTextColor: page.theme.onAccent
            //% "Language"
            placeholderText: L.text(QT_TRID_NOOP("settings.language"))
            horizontalAlignment: TextInput.AlignLeft
            inputMethodHints: Qt.ImhNoPredictiveText
            Accessible.role: Accessible.EditableText
            Accessible.name: placeholderText
            Accessible.searchEdit: true

            Text {
                anchors.fill: parent
                anchors.leftMargin: search.leftPadding
                anchors.rightMargin: search.rightPadding
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignLeft
                visible: search.text === "" && !search.preeditText
                text: search.placeholderText
                font: search.font
                color: page.theme.secondary
                Accessible.ignored: true
            }

            background: Rectangle {
                implicitHeight: 44
                radius: 12
                color: page.theme.inset
                border.width: search.activeFocus ? 2 : 0
                border.color: page.theme.accent
            }
        }

        BodyText {
            width: rows.width
            //% "Choose the language of Tavrel."
            text: L.text(QT_TRID_NOOP("settings.languageHint"))
        }

        Repeater {
            model: languages

            // Checked follows the language setting; a tap writes it, even for the
            // language already chosen.
            T.RadioButton {
                id: row

                required property string code
                required property string name
                required property bool selected

                objectName: "language-" + code
                width: rows.width
                padding: 16
                focusPolicy: Qt.StrongFocus
                text: name
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                checked: selected
                Accessible.name: text
                onClicked: AppLanguageSettings.selection = code

                contentItem: RowLayout {
                    Text {
                        Layout.fillWidth: true
                        text: row.text
                        textFormat: Text.PlainText
                        font: Typography.body
                        color: page.theme.ink
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                    }
                    SymbolIcon {
                        objectName: "language-check"
                        name: "checkmark"
                        size: 20
                        color: page.theme.accent
                        visible: row.selected
                    }
                }

                background: Rectangle {
                    color: page.theme.surface
                    radius: 14
                    opacity: row.down ? 0.7 : 1

                    FocusRing {
                        control: row
                    }
                }
            }
        }
    }

    CaptionText {
        width: parent.width
        //% "Some system texts follow the language of your device."
        text: L.text(QT_TRID_NOOP("settings.languageApple"))
    }
}
