import QtQuick
import QtQuick.Templates as T
import Tavrel.DesignSystem

// One page of the settings area: a vertical scroll view with its scroll bar,
// holding a column padded 24, at most 560 wide and centred in the width.
// Children of the page go into the column and take its width.
Flickable {
    id: page

    // The title the presenting sheet shows while this page is on top.
    property string title
    property real spacing: 24
    // A control of the page that deletes, if any. Pushed on the settings
    // stack, the page starts on its first control, and never on this one.
    property Item destructiveControl: null
    default property alias content: column.data

    readonly property appTheme theme: ThemeEnvironment.theme

    contentWidth: width
    contentHeight: column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Accessible.role: Accessible.Pane
    Accessible.name: title
    // Only a page pushed over another is a panel of its own, named for
    // itself. The first page of a sheet is the sheet's content: a panel
    // there would repeat the sheet's name, and a screen reader would read
    // the page's texts twice, for the sheet and for the panel.
    Accessible.ignored: title === "" || T.StackView.index < 1

    PageScrolling.enabled: true
    T.ScrollBar.vertical: PageScrollBar {}

    Column {
        id: column

        x: (page.width - width) / 2
        y: 24
        width: Math.max(0, Math.min(page.width - 48, 560))
        spacing: page.spacing
    }
}
