#include "wordtools.h"

#include "baseform.h"
#include "bubbleslots.h"
#include "builtonce.h"
#include "datafiles.h"
#include "englishconjugator.h"
#include "frenchconjugator.h"
#include "hoverservices.h"
#include "lookupexamplesource.h"
#include "tooltabsview.h"

namespace {

std::optional<QString> frenchInfinitive(const WordInSentence &word)
{
    // The installed services stay alive while the call uses their tagger.
    // Loaded at the first French word rather than at start: that word waits
    // for the tables once instead of missing its infinitive.
    WordTools::warmUp();
    const auto services = HoverServices::get();
    return FrenchConjugator::shared().infinitive(word, services->tagger.get());
}

std::optional<QString> englishInfinitive(const WordInSentence &word)
{
    const auto services = HoverServices::get();
    return EnglishConjugator::infinitive(word, services->tagger.get());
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
    // The base form's callers know no place: the form's first occurrence.
    sources.frenchInfinitive = [](const QString &word, const QString &sentence) {
        return frenchInfinitive(WordInSentence::first(word, sentence));
    };
    sources.englishInfinitive = [](const QString &word, const QString &sentence) {
        return englishInfinitive(WordInSentence::first(word, sentence));
    };
    BaseFormSources::install(std::move(sources));
    BubbleSlots::setFactory(BubbleSlots::Slot::ToolTabs, [] { return ToolTabsView::forCurrentBubble(); });
}

void WordTools::warmUp()
{
    // The French reading is prepared ahead on a lowered thread: a rest that
    // asks meanwhile loads the tables itself rather than wait for that
    // thread's load (`BuiltOnce`); either load installs the same tables.
    static BuiltOnce<bool> loaded;
    loaded.get([](const auto &) {
        return std::make_shared<const bool>(
            FrenchConjugator::shared().load(DataFiles::path(QStringLiteral("conj-fr.json"))));
    });
}

std::shared_ptr<ExampleSource> WordTools::exampleSource()
{
    return std::make_shared<LookupExampleSource>();
}
