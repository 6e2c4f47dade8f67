import QtQml

// One button of an alert, a confirmation or a context menu. The presenting
// component draws it and closes itself after `triggered`.
QtObject {
    enum Role { Normal, Cancel, Destructive }

    property string text
    // The accessibility identifier of the drawn button.
    property string identifier
    property int role: PresentationAction.Normal
    // Enter presses the default action; the cancel action when there is none.
    property bool isDefault: false
    property bool enabled: true

    signal triggered()
}
