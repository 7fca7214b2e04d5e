#pragma once

#include "natureinfo.h"

// The part-of-speech sources of the running program: the word tagger and
// conjugators installed for the hover read, the word lists. Read at each
// call, so a service installed later is used from then on.
namespace NatureSourcesInstalled {
NatureSources make();
}
