#include "wordtools.h"

#include "baseform.h"
#include "bubbleslots.h"
#include "datafiles.h"
#include "englishconjugator.h"
#include "frenchconjugator.h"
#include "hoverservices.h"
#include "lookupexamplesource.h"
#include "tooltabsview.h"

#include <mutex>

namespace {

std::optional<QString> frenchInfinitive(const QString &word, const QString &sentence)
{
    // The installed services stay alive while the call uses their tagger.
    // Loaded at the first French word rather than at start: that word waits
    // for the tables once instead of missing its infinitive.
    WordTools::warmUp();
    const auto services = HoverServices::get();
    return FrenchConjugator::shared().infinitive(word, sentence, services->tagger.get());
}

std::optional<QString> englishInfinitive(const QString &word, const QString &sentence)
{
    const auto services = HoverServices::get();
    return EnglishConjugator::infinitive(word, sentence, services->tagger.get());
}

} // namespace

void WordTools::install()
{
    HoverServices::update([](HoverServices &s) {
        s.frenchInfinitive = frenchInfinitive;
        s.frenchConjugate = [](const QString &inf) {
            WordTools::warmUp();
            return FrenchConjugator::shared().conjugate(inf);
        };
        s.englishInfinitive = englishInfinitive;
        s.englishForms = [](const QString &base) -> std::optional<Conjugation> {
            return EnglishConjugator::forms(base);
        };
    });
    BaseFormSources sources = BaseFormSources::installed();
    sources.frenchInfinitive = frenchInfinitive;
    sources.englishInfinitive = englishInfinitive;
    BaseFormSources::install(std::move(sources));
    BubbleSlots::setFactory(BubbleSlots::Slot::ToolTabs, [] { return ToolTabsView::forCurrentBubble(); });
}

void WordTools::warmUp()
{
    static std::once_flag once;
    std::call_once(once, [] { FrenchConjugator::shared().load(DataFiles::path(QStringLiteral("conj-fr.json"))); });
}

std::shared_ptr<ExampleSource> WordTools::exampleSource()
{
    return std::make_shared<LookupExampleSource>();
}
