#pragma once

// Makes what assistive technology reads from Qt Quick items match what the
// user sees. Qt Quick's own interfaces never report an item as disabled,
// still carry out the press of a disabled button, leave progress bars
// without a value, give sliders no range, and let a screen reader's "Toggle"
// set a radio button's or switch's `checked` behind its handlers; the
// interfaces installed here fill those gaps, make a button's actions do what
// a click does, and announce when an item becomes enabled or disabled and
// when a disclosure opens or closes.
namespace AccessibleStates {

// Call once the application object exists and before any view is loaded:
// an item keeps the interface it was first asked for.
void install();

} // namespace AccessibleStates
