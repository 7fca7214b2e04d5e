#include "desktoplookup.h"

#include "aisensetranslator.h"
#include "aiwordquestions.h"
#include "bubblepresenter.h"
#include "bubblemouse.h"
#include "cedict.h"
#include "cedictworddictionary.h"
#include "debuglog.h"
#include "glosslinetranslator.h"
#include "hovertick.h"
#include "lookup.h"
#include "lookupregionsink.h"
#include "platform.h"
#include "popuppanelhost.h"
#include "primaryselection.h"
#include "qtscreenlist.h"
#include "qttaskrunner.h"
#include "settings.h"
#include "serversensetranslator.h"
#include "storekeptwords.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QTimer>

namespace {

std::shared_ptr<Lookup> &instance()
{
    static std::shared_ptr<Lookup> lookup;
    return lookup;
}

LookupServices baseServices()
{
    LookupServices s;
    s.clock = Platform::get().clock.get();
    s.settings = &Settings::shared();
    s.toasts = Platform::get().toasts;
    s.screens = std::make_shared<QtScreenList>();
    s.tasks = std::make_shared<QtTaskRunner>();
    s.panels = std::make_shared<PopupPanelHost>();
    s.dictionary = std::make_shared<CEDictWordDictionary>(CEDict::shared());
    s.kept = std::make_shared<StoreKeptWords>(WordStore::shared(), WordLog::shared());
    s.primarySelection = std::make_shared<PrimarySelection>();
    s.questions = std::make_shared<AiWordQuestions>();
    // The local translation server translates the senses; the AI those it leaves.
    s.senseTranslator = std::make_shared<ServerSenseTranslator>(std::make_shared<AiSenseTranslator>());
    s.lineTranslator = std::make_shared<GlossLineTranslator>();
    s.log = [](const QString &line) { DebugLog::log(line); };
    return s;
}

// The bubbles' strip buttons act on the lookup of the moment.
void wireControls(const LookupServices &s)
{
    if (const auto host = std::dynamic_pointer_cast<PopupPanelHost>(s.panels))
        host->setControlActions({[](PanelHost::PanelId id) { DesktopLookup::shared().bubbles().closePinned(id); },
                                 s.openSettings, s.openWords, s.closeAllLabel});
}

} // namespace

Lookup &DesktopLookup::shared()
{
    std::shared_ptr<Lookup> &lookup = instance();
    if (!lookup) {
        lookup = Lookup::create(baseServices());
        // The text read in a chosen screen region goes to the current lookup.
        RegionTextSink::install(std::make_shared<LookupRegionSink>(&DesktopLookup::shared));
        wireControls(lookup->services());
    }
    return *lookup;
}

void DesktopLookup::installServices(const LookupServices &extra)
{
    LookupServices s = shared().services();
    LookupServicesPlugs::merge(s, extra);
    // A fresh lookup over the new services; the bubble on screen is closed
    // first so no panel is left that the new state does not know.
    shared().closeAllBubbles();
    instance() = Lookup::create(s);
    wireControls(s);
    // Presses and selections inside the bubbles reach the lookup.
    BubbleMouse::install();
}
