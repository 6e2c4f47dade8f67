import QtQuick

// Holds a presentation (a sheet, an alert, a menu) that its screen does not
// show at first, so that the screen's first frame builds only what it shows.
// The presentation is made the first time it is wanted and stays from then
// on, as it would have with the screen; it binds its own `shown` as before,
// and `wanted` is the same condition. Made while wanted, a sheet or an alert
// opens once all of it is made (Sheet, AlertDialog).
Loader {
    // True while the presentation is to be shown.
    property bool wanted: false

    active: false
    onWantedChanged: if (wanted) active = true
    Component.onCompleted: if (wanted) active = true
}
