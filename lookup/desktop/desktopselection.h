#pragma once

struct LookupServices;

// Selections in other applications on this desktop: the chip window, the
// sentence read around a selection, and the left button seen anywhere.
// Main thread.
namespace DesktopSelection {

// Sets the chip and the selection's context reader in `services`, and lets
// the bubbles' readable texts open words through the lookup.
void fill(LookupServices &services);
// Starts watching the left button in other applications; once.
void watch();
// The selection looked up on demand (the desktop shortcut's request).
void lookupSelection();

}
