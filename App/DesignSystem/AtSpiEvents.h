#pragma once

class QAccessibleInterface;

// Events a screen reader on Linux listens for that Qt 6.4's accessibility
// bridge does not send. Qt's bridge turns a QAccessibleStateChangeEvent into
// an AT-SPI "object:state-changed" signal only for the checked, active and
// disabled states, so a disclosure that opens or closes would be heard only
// when the focus next lands on it. The signals sent here go out on the
// bridge's own bus connection, from the object path the bridge gives the
// interface, so a reader takes them as coming from the object it knows.
namespace AtSpiEvents {

// Sends "object:state-changed:collapsed" and "object:state-changed:expanded"
// for the interface, with their new values. Does nothing while no
// accessibility bus is connected (no screen reader asked for the tree, or
// another platform's bridge is in use).
void expandedChanged(QAccessibleInterface* interface, bool expanded);

} // namespace AtSpiEvents
