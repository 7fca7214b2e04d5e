#pragma once

// The mouse wheel over a value box (combo box, spin box, slider) that has no
// keyboard focus scrolls the page the box sits in instead of changing its
// value: a user scrolling a window of settings changes none of them by
// passing over it. A box takes the focus by a click or Tab, never by the
// wheel; once it has it, the wheel changes its value as usual.
namespace WheelGuard {

// Guards every value box of the program from the first call on, those built
// already and those built later; further calls do nothing. Main thread,
// after the application object exists.
void install();

} // namespace WheelGuard
