/*
 * Plugs widget factories into two registries, the tool tabs and the bubble's slots, so the bubble
 * can build these views without naming their classes. Each factory runs later, with the input of
 * the moment, and returns null when it has nothing to show. The synonyms tab has two halves that
 * meet in the shared store: opening it starts the fetch, and its panel shows what the store holds.
 */
#include "wordinfoviews.h"

#include "bubbleslots.h"
#include "hoverlookup.h"
#include "ipaline.h"
#include "naturebadge.h"
#include "pronunciationline.h"
#include "relatedarrow.h"
#include "relatedwordsplace.h"
#include "screenzoom.h"
#include "synonymstab.h"
#include "translationmodel.h"
#include "synonymstore.h"
#include "tooltabs.h"
#include "translationmodel.h"

namespace {

// The synonyms tab: opening it asks the AI (again when forced), its panel
// follows the shared store.
void installSynonymsTab(WordInfoViews::Actions actions)
{
    SynonymStore &store = SynonymStore::shared();
    store.setPin(actions.pinBubble);
    const auto sentence = [](const TranslationModel &m) { return HoverLookup::context(m.headword, m.context); };
    // Both halves of the tab take the language from here, so a model with no language is fetched
    // and read back under the same "zh". Different defaults would leave the panel looking for an
    // answer stored under another language.
    const auto lang = [](const TranslationModel &m) { return m.lang.isEmpty() ? QStringLiteral("zh") : m.lang; };
    ToolTabPlugin tab;
    tab.id = ToolTab::Synonyms;
    tab.title = QStringLiteral("Synonymes");
    tab.symbol = QStringLiteral("equal.circle");
    tab.help = QStringLiteral("Synonymes et contraires");
    // The helpers are captured by value because the plugin is kept after this function has
    // returned.
    tab.open = [sentence, lang](const ToolTabsInput &in, bool forced, std::function<void()> resize) {
        if (!in.model)
            return;
        const TranslationModel &m = *in.model;
        SynonymStore::shared().fetch(m.headword, lang(m), sentence(m), forced, std::move(resize));
    };
    tab.panel = [sentence, lang, openSettings = actions.openAISettings](const ToolTabsInput &in) -> QWidget * {
        if (!in.model)
            return nullptr;
        const TranslationModel &m = *in.model;
        SynonymsTab::Env env = SynonymsTab::Env::program();
        // The program's own Env leaves this action empty; the rest of it is used as it comes.
        env.openAISettings = openSettings;
        return new SynonymsTab(m.headword, lang(m), sentence(m), in.model, SynonymStore::shared(), env);
    };
    ToolTabPlugins::add(std::move(tab));
}

} // namespace

// The actions are moved into the first call, so nothing after it may read them.
void WordInfoViews::install(Actions actions)
{
    installSynonymsTab(std::move(actions));
    BubbleSlots::setContextFactory(BubbleSlots::Slot::NatureBadge, [](const BubbleSlots::Context &c) -> QWidget * {
        return NatureBadge::forModel(c.model, c.word, c.lang);
    });
    BubbleSlots::setContextFactory(BubbleSlots::Slot::IpaLine, [](const BubbleSlots::Context &c) -> QWidget * {
        if (c.pinyin.isEmpty())
            return nullptr;
        return new IpaLine(c.pinyin, 13 * ScreenZoom::scale());
    });
    BubbleSlots::setContextFactory(BubbleSlots::Slot::PronunciationLine,
                                   [](const BubbleSlots::Context &c) -> QWidget * {
                                       // Built on the first call and reused by the later ones, as
                                       // the sources do not depend on the word.
                                       static const Phonetics::Sources sources = Phonetics::Sources::installed();
                                       // Without a model the line is still made, with an empty
                                       // context.
                                       const auto line = Phonetics::linesAsRead(
                                           c.word, c.written, c.lang, c.text, sources,
                                           c.model ? c.model->context : QString(), c.at);
                                       if (!line)
                                           return nullptr;
                                       return new PronunciationLine(*line, 13 * ScreenZoom::scale());
                                   });
    // The arrow beside a Chinese word and the list it opens under the row;
    // the row shows the list while the arrow is checked.
    BubbleSlots::setContextFactory(BubbleSlots::Slot::RelatedArrow, [](const BubbleSlots::Context &c) -> QWidget * {
        if (c.word.isEmpty())
            return nullptr;
        return new RelatedArrow(c.word, 16 * ScreenZoom::scale());
    });
    // Unlike the arrow, the list also needs a model, since choosing a word opens it there.
    BubbleSlots::setContextFactory(BubbleSlots::Slot::RelatedWords, [](const BubbleSlots::Context &c) -> QWidget * {
        if (c.word.isEmpty() || !c.model)
            return nullptr;
        // The callbacks live as long as the widget holds them; a weak pointer keeps them from
        // prolonging the model's life, and they do nothing once it is gone.
        std::weak_ptr<TranslationModel> model = c.model;
        return new RelatedWordsPlace(
            c.word,
            [model](const QString &word) {
                if (const auto m = model.lock())
                    m->open(word);
            },
            [model] {
                if (const auto m = model.lock())
                    m->onResize();
            });
    });
}
