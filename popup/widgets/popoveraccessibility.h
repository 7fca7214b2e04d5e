#pragma once

// Qt leaves its popup windows out of the application's accessible children,
// so a screen reader (or any accessibility client) walking the program from
// its root never reaches the popover under a bubble word. Installed once at
// start, this lists the open popover among the program's windows.
namespace PopoverAccessibility {

void install();

}
