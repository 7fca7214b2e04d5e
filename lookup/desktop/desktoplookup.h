#pragma once

#include <memory>

class Lookup;
struct LookupServices;

// The program's one lookup, wired to what this desktop offers now: the
// platform clock and toasts, the settings, the screens, the thread pool,
// the bubble panels, the kept-word store, the dictionaries and the PRIMARY
// selection. The pointer, the window stacking, the screen reader, the chip
// and the Accessibility selection are installed by their own layers with
// `installServices`; until then the tick reads nothing. Main thread.
namespace DesktopLookup {

Lookup &shared();
// Replaces the services that are set in `extra`, keeping the state.
void installServices(const LookupServices &extra);

}
