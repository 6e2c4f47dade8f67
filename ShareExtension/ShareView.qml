import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window
    required property QtObject controller

    // The window is named by what it is doing, as its one line says.
    title: window.controller.statusText
    width: 360
    height: 240
    visible: true
    color: palette.window

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 24
        LayoutMirroring.enabled: window.controller.rightToLeft
        LayoutMirroring.childrenInherit: true

        Label {
            objectName: window.controller.statusIdentifier
            Layout.fillWidth: true
            text: window.controller.statusText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Button {
            id: done

            objectName: "share-import-done"
            Layout.alignment: Qt.AlignHCenter
            text: window.controller.doneTitle
            enabled: window.controller.doneEnabled
            // The window's one control: it has the focus from the start, and
            // again once the copy has ended and it can be pressed.
            focus: true
            onEnabledChanged: if (enabled) forceActiveFocus()
            Accessible.onPressAction: if (enabled) clicked()
            onClicked: window.controller.close()

            // The focus ring the app draws around a focused control: an
            // outline standing clear of the button, so Return and Space are
            // seen to press it.
            Rectangle {
                objectName: "focus-ring"
                anchors.fill: parent
                anchors.margins: -4
                radius: 6
                color: "transparent"
                border.width: 2
                border.color: window.palette.highlight
                visible: done.activeFocus && done.enabled
            }
        }
    }

    // Return, Space and Esc finish as Done does, wherever the focus is.
    Shortcut {
        sequences: ["Return", "Enter", "Space", "Esc"]
        enabled: done.enabled
        onActivated: done.clicked()
    }
}
