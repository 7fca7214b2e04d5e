/*
 * Connects the kept words' badges, definition view and idiom log to the bubble through registered
 * factories. install() only registers them; each factory reads the bubble's context when it is
 * called, so it sees the word shown at that time. A factory answers null when its view has nothing
 * to show.
 */
#include "keptwordsplugs.h"

#include "aiprompts.h"
#include "bubbleslots.h"
#include "chengyubadge.h"
#include "chengyulog.h"
#include "idiomjournal.h"
#include "knowledgestore.h"
#include "mydefs.h"
#include "mydefview.h"
#include "passagebadge.h"
#include "passageshortcut.h"
#include "screenzoom.h"
#include "translationmodel.h"

namespace {

// Adapter that lets the lookup record idioms through the IdiomJournal interface, without knowing
// the shared log behind it.
class ChengyuJournal : public IdiomJournal
{
public:
    bool isIdiom(const QString &word) const override { return AI::isChengyu(word, QStringLiteral("zh")); }
    qint64 record(const QString &word, const QString &pinyin, const QString &definition) override
    {
        return ChengyuLog::shared().record(word, pinyin, definition);
    }
};

} // namespace

void KeptWordsPlugs::install(Services services)
{
    PassageShortcut::setLabel(services.shortcutLabel);
    IdiomJournal::install(std::make_shared<ChengyuJournal>());
    BubbleSlots::setFactory(BubbleSlots::Slot::ChengyuBadge, []() -> QWidget * {
        const BubbleSlots::Context &here = BubbleSlots::context();
        return here.model ? new ChengyuBadge(here.model) : nullptr;
    });
    BubbleSlots::setFactory(BubbleSlots::Slot::PassageBadge, [open = services.openHighlights]() -> QWidget * {
        const BubbleSlots::Context &here = BubbleSlots::context();
        if (!here.model)
            return nullptr;
        // Looks for a kept passage that contains the context of the current lookup; without one
        // there is no badge.
        const std::optional<Passage> passage = KnowledgeStore::shared().passageContaining(here.model->context);
        return passage ? new PassageBadge(*passage, 11 * ScreenZoom::scale(), open) : nullptr;
    });
    BubbleSlots::setFactory(BubbleSlots::Slot::OwnDefinition, []() -> QWidget * {
        const BubbleSlots::Context &here = BubbleSlots::context();
        if (here.word.trimmed().isEmpty())
            return nullptr;
        // Held weakly so that the definition view does not keep the model alive; a resize asked
        // for after the model is gone is ignored.
        std::weak_ptr<TranslationModel> model = here.model;
        return new MyDefView(here.word, here.lang, here.noDefinition, MyDefs::shared(), [model] {
            if (const auto m = model.lock())
                m->onResize();
        });
    });
}
