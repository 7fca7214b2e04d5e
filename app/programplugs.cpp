/*
 * Gathers, group by group, the names of the hooks and services left empty and hands each list to
 * OpenPlugs under a fixed label. Most groups have their own check that returns the names. The
 * registries that hold a single installed object are tested here one after the other and share the
 * last list. The code only reads the wiring, so whatever is installed after the call is still
 * reported as open.
 */
#include "programplugs.h"

#include "baseform.h"
#include "bubbleslots.h"
#include "desktoplookup.h"
#include "feedbackwiring.h"
#include "hoverservices.h"
#include "hovertexthost.h"
#include "keptwords.h"
#include "lookup.h"
#include "lookupservices.h"
#include "naturebadge.h"
#include "ocrstage.h"
#include "openplugs.h"
#include "regionrecognizer.h"
#include "regiontextsink.h"
#include "shellcommands.h"
#include "shellhooks.h"
#include "systemdictionaries.h"
#include "wordssegments.h"
#include "workterms.h"

void noteProgramPlugs(const ShellHooks &hooks)
{
    OpenPlugs::note(QStringLiteral("shell"), ShellHooksPlugs::empty(hooks));
    OpenPlugs::note(QStringLiteral("command"), ShellCommands::unhandled(hooks));
    OpenPlugs::note(QStringLiteral("lookup"), LookupServicesPlugs::empty(DesktopLookup::shared().services()));
    // The result of get() is dereferenced without a test, here and for WorkTerms, so both must be
    // in place before this runs.
    OpenPlugs::note(QStringLiteral("hover"), HoverServicesPlugs::empty(*HoverServices::get()));
    OpenPlugs::note(QStringLiteral("baseForm"), BaseFormSourcesPlugs::empty(BaseFormSources::installed()));
    OpenPlugs::note(QStringLiteral("workTerms"), WorkTermsPlugs::empty(*WorkTerms::get()));
    OpenPlugs::note(QStringLiteral("bubble"), BubbleSlots::open());
    OpenPlugs::note(QStringLiteral("general"), GeneralTabServicesPlugs::empty(FeedbackWiring::generalServices()));
    OpenPlugs::note(QStringLiteral("review"), ReviewNeighboursPlugs::empty(WordsSegments::installedServices().review));
    OpenPlugs::note(QStringLiteral("natureBadge"), NatureBadgeNeighboursPlugs::empty(NatureBadge::neighbours()));

    QStringList registries;
    // Adds a name only when the registry is empty: with KeptWords and OcrStage unset, the list
    // ends as "KeptWords", "OcrStage", in the order of the calls below.
    const auto named = [&registries](bool filled, const char *name) {
        if (!filled)
            registries << QString::fromLatin1(name);
    };
    named(KeptWords::get(), "KeptWords");
    named(HoverTextHost::get(), "HoverTextHost");
    named(bool(RegionRecognizer::installed()), "RegionRecognizer");
    named(bool(RegionTextSink::installed()), "RegionTextSink");
    named(bool(OcrStage::installed()), "OcrStage");
    named(bool(SystemDictionaries::installed()), "SystemDictionaries");
    OpenPlugs::note(QStringLiteral("registry"), registries);
}
