import QtQuick
import Tavrel.DesignSystem

// Where the Announcer's lines are said: a notification that appears with
// them. Qt 6.4's bridge to the desktop's accessibility bus has no
// announcement of its own; an item of the notification role that becomes
// visible is reported as showing, and screen readers say such a
// notification's name at once. One in each window; it draws nothing.
Item {
    id: region

    // The lines announced since the region last spoke, said together.
    property string pending

    objectName: "announcement"
    width: 1
    height: 1
    visible: false
    Accessible.role: Accessible.Notification

    Connections {
        target: Announcer
        function onAnnounced() {
            if (region.pending === "")
                region.pending = Announcer.text
            else if (!region.pending.endsWith(Announcer.text))
                region.pending += ", " + Announcer.text
            delay.restart()
        }
    }

    // A screen reader stops what it says for its latest event, so the lines
    // wait until what the same action did at once (the focus on a new page,
    // a switch's new state) has been said.
    Timer {
        id: delay

        interval: 400
        onTriggered: {
            region.visible = false
            region.Accessible.name = region.pending
            region.pending = ""
            region.visible = true
            said.restart()
        }
    }
    // Once said, it leaves the window, so no old line is found there later.
    Timer {
        id: said

        interval: 6000
        onTriggered: region.visible = false
    }
}
