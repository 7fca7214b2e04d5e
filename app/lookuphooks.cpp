/*
 * Each hook calls `lookup` when it runs, so none keeps a reference to a Lookup since replaced.
 */
#include "lookuphooks.h"

#include "keepactions.h"
#include "lookup.h"

void fillLookupHooks(ShellHooks &hooks, std::function<Lookup &()> lookup)
{
    hooks.bubblePinned = [lookup] {
        // A pin counts only while a panel is there.
        const LookupState &s = lookup().state();
        return s.panel.has_value() && s.pinned;
    };
    hooks.shownSpeech = [lookup] { return lookup().state().currentSpeech; };
    hooks.forgetLastRead = [lookup] { lookup().state().lastLookupPoint.reset(); };
    hooks.unkeepShownWord = [lookup] { lookup().keep().unkeepShown(); };
}
