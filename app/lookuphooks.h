#pragma once

#include "shellhooks.h"

#include <functional>

class Lookup;

// Fills the shell's hooks that read or change the bubble's state, which the
// lookup alone holds: whether the bubble is pinned, what the speak command
// reads, where the pointer was read last, the star taken off what it shows. `lookup` gives the lookup of the
// moment (it may be replaced when its services are).
void fillLookupHooks(ShellHooks &hooks, std::function<Lookup &()> lookup);
