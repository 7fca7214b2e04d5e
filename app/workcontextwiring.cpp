/*
 * Joins the one shared SourceContext, which holds the chosen work and its terms, to the interfaces
 * through which the rest of the program asks about them. The adapter classes keep no copy of the
 * work: they fetch the shared context at each call, so a change made through one is seen through
 * the others. Readers that may run off the main thread use the published snapshot, while the rest
 * call the context itself. install() first sets the context's services, then creates the context,
 * then registers the adapters and the widget factories; the other public functions return pieces
 * for their caller to place.
 */
#include "workcontextwiring.h"

#include "bubbleslots.h"
#include "cedict.h"
#include "lookupports.h"
#include "lookupservices.h"
#include "pinyin.h"
#include "platform.h"
#include "promptcontext.h"
#include "sentenceneighbours.h"
#include "sentenceview.h"
#include "shellhooks.h"
#include "sourcebar.h"
#include "sourcecontext.h"
#include "storeneighbours.h"
#include "tooltabwork.h"
#include "translationmodel.h"
#include "workcontextterms.h"
#include "workemoji.h"
#include "workterms.h"
#include "workglossary.h"
#include "worktermsrow.h"
#include "wordstore.h"
#include "x11activewindow.h"

namespace {

// The lookup's port over the index.
class IndexTerms : public TermIndex
{
public:
    std::optional<WorkTerm> lookup(const QString &text) const override
    {
        // The index's answer has one field more, `current`, which the lookup's type does not take.
        const auto t = WorkContextTerms::lookup(text);
        if (!t)
            return std::nullopt;
        return WorkTerm{t->term, t->official, t->work};
    }
    void learnTerms(const QString &answer, const QString &source) override
    {
        SourceContext::shared().learnTerms(answer, source);
    }
    // Here forgetting is done by learnTermLines, which gets the answer alone, without the source
    // text that learnTerms takes.
    void forgetTerms(const QString &answer) override { SourceContext::shared().learnTermLines(answer); }
    void recognizeWork(const QString &work) override { SourceContext::shared().recognizeWork(work); }
};

// Read on any thread: the chosen work as last published.
class KeptWordsWork : public WorkContext
{
public:
    // Returned by value, so the name stays valid after the temporary snapshot is released.
    QString current() const override { return SourceContext::shared().snapshot()->current; }
};

// The sentence panel's view of the work. It calls the context directly rather than a snapshot, so
// it belongs on the main thread.
class SentencePanelWork : public SentenceWork
{
public:
    // The longest wait for a work's summary, three seconds, handed to the context with each prompt
    // request.
    static constexpr int kSummaryWaitMs = 3000;

    QString current() const override { return ctx().current(); }
    QString emojiFor(const QString &work) const override { return ctx().emojiFor(work); }
    QList<std::pair<QString, QString>> termsIn(const QString &text) const override { return ctx().termsIn(text); }
    std::optional<QString> officialTerm(const QString &term) const override { return ctx().officialTerm(term); }
    QStringList variants(const QString &term, const QString &work) const override
    {
        return ctx().variants(term, work);
    }
    void setTermTranslation(const QString &term, const QString &translation, const QString &work) override
    {
        ctx().setTermTranslation(term, translation, work);
    }
    void learnTerms(const QString &answer, const QString &text) override { ctx().learnTerms(answer, text); }
    void forgetTerms(const QString &answer) override { ctx().learnTermLines(answer); }
    // The first request about a newly chosen work waits for its summary, a
    // little: a slow encyclopedia never holds the translation long.
    void sentenceContextPrompt(const QString &text, std::function<void(QString)> done) override
    {
        // The prompt comes through `done`, possibly after the wait, so a caller must not count on
        // having it when this returns.
        ctx().sentenceContextPrompt(text, std::move(done), kSummaryWaitMs);
    }
    void bubbleShown() override { ctx().endAutoWork(); }

private:
    static SourceContext &ctx() { return SourceContext::shared(); }
};

// The words window's access to the glossary, for reading and editing. Edits go straight to the
// shared context, with no separate step to save or publish them from here.
class WordsTabGlossary : public WorkGlossary
{
public:
    QMap<QString, QMap<QString, QString>> glossary() const override { return ctx().glossary(); }
    QStringList recent() const override { return ctx().recent(); }
    QStringList variants(const QString &term, const QString &work) const override
    {
        return ctx().variants(term, work);
    }
    void setTermTranslation(const QString &term, const QString &translation, const QString &work) override
    {
        ctx().setTermTranslation(term, translation, work);
    }
    void refuseVariant(const QString &term, const QString &translation, const QString &work) override
    {
        ctx().refuseVariant(term, translation, work);
    }
    void forgetTerm(const QString &term, const QString &work) override { ctx().forgetTerm(term, work); }
    QString emojiFor(const QString &work) override { return ctx().emojiFor(work); }
    void setEmoji(const QString &text, const QString &work) override { ctx().setEmoji(text, work); }

private:
    static SourceContext &ctx() { return SourceContext::shared(); }
};

// Wraps another prompt context: the explanation's context and the source's title come from the
// work, the remaining two pieces from `others`. That one may be null, and its pieces are then
// empty.
class WorkPromptContext : public PromptContext
{
public:
    explicit WorkPromptContext(std::shared_ptr<const PromptContext> others) : m_others(std::move(others)) {}
    // Prompts are built on the main thread, where the work context lives.
    QString explanationContext(const QString &text) const override
    {
        return SourceContext::shared().explanationContext(text);
    }
    QString conceptWordsPrompt(const QString &term, const QString &lang) const override
    {
        return m_others ? m_others->conceptWordsPrompt(term, lang) : QString();
    }
    QString placeInstruction() const override { return m_others ? m_others->placeInstruction() : QString(); }
    QString currentSourceTitle() const override
    {
        // The general mark is held in the same field as a work's name but is no title, so it is
        // turned into an empty one, as when nothing is chosen.
        const QString w = SourceContext::shared().snapshot()->current;
        return w == WorkEmoji::generalMark ? QString() : w;
    }

private:
    std::shared_ptr<const PromptContext> m_others;
};

// The tone-marked reading of a Chinese term, word by word.
QString reading(const QString &term)
{
    const CEDict &dict = CEDict::shared();
    if (!dict.loaded())
        return {};
    QStringList readings;
    // A word the dictionary lacks is skipped, so the reading can have fewer parts than the term:
    // three words with the middle one unknown give two readings. Where a word has several entries,
    // the first one's pinyin is taken.
    for (const QString &word : dict.segment(term))
        if (const EntryList e = dict.lookup(word); !e.isEmpty())
            readings << Pinyin::marked(e.first().pinyin);
    return readings.join(u' ');
}

TermBadge::Actions badgeActions(const std::function<void(const QString &, const QString &)> &speak)
{
    // Only `speak` is a copy of something passed in; the actions written below capture nothing and
    // look up the shared objects when they run.
    TermBadge::Actions actions;
    actions.speak = speak;
    actions.reading = &reading;
    actions.keep = [](const QString &term, const QString &lang, const QString &translation, const QString &sentence) {
        // The sentence the term was met in, not the work's title.
        WordStore::shared().saveChosenTranslation(term, lang, translation,
                                                  sentence.isEmpty() ? std::nullopt : std::optional<QString>(sentence));
    };
    actions.refuse = [](const QString &term, const QString &translation) {
        SourceContext &ctx = SourceContext::shared();
        // The work is read at the moment of refusal, so the refusal goes to the work chosen then,
        // not to the one current when the badge was made.
        ctx.refuseVariant(term, translation, ctx.current());
    };
    actions.toast = [](const QString &text, double seconds) {
        // The platform may have no toast sink; the message is then dropped.
        if (const auto &sink = Platform::get().toasts)
            sink->show(text, seconds);
    };
    return actions;
}

} // namespace

namespace WorkContextWiring {

std::shared_ptr<WorkContext> keptWordsWork()
{
    return std::make_shared<KeptWordsWork>();
}

std::function<QString(const QString &title)> workEmoji()
{
    // The known one, else the title's own guess while the better one is asked.
    return [](const QString &title) { return SourceContext::shared().emojiFor(title); };
}

std::shared_ptr<const PromptContext> promptContext(std::shared_ptr<const PromptContext> others)
{
    return std::make_shared<WorkPromptContext>(std::move(others));
}

void install(ShellHooks &hooks, LookupServices &lookup)
{
    // These must be set before the call to shared() below, which brings the context to life. The
    // program's usual services are kept except for the front window, which is read through X11.
    SourceContextServices services = SourceContextServices::program();
    services.frontWindow = std::make_shared<X11ActiveWindow>();
    SourceContext::setSharedServices(std::move(services));
    // Loads the glossary now, so the term index is ready before the first read.
    SourceContext::shared();

    lookup.terms = std::make_shared<IndexTerms>();
    // Changes these two entries in place and leaves the other hover services as they were.
    HoverServices::update([](HoverServices &s) {
        s.findTerm = &WorkContextTerms::findInText;
        s.recognizeWork = [](const QString &work) { SourceContext::shared().recognizeWork(work); };
    });
    WorkTerms terms;
    // Read by the word-gloss translation, possibly off the main thread: the
    // published snapshot only.
    terms.officialTerm = [](const QString &word) -> std::optional<QString> {
        // One snapshot serves the tests and the value, so all three agree even if a new one is
        // published meanwhile. The contains() test matters: value() alone would give an empty
        // string for an unknown word, which would pass for a translation.
        const auto s = SourceContext::shared().snapshot();
        if (s->current.isEmpty() || !s->terms.contains(word))
            return std::nullopt;
        return s->terms.value(word);
    };
    // Starts with a blank so that it can follow other text directly. With no work chosen it is
    // empty and adds nothing.
    terms.translationContext = [] {
        const QString w = SourceContext::shared().snapshot()->current;
        if (w.isEmpty())
            return QString();
        return QStringLiteral(" Contexte : le texte vient de « ") + w
               + QStringLiteral(" » ; utilise les termes officiels de cette œuvre.");
    };
    terms.candidateTerms = &WorkContextTerms::candidateTerms;
    terms.applyOfficialTerms = &WorkContextTerms::applyOfficialTerms;
    WorkTerms::install(std::move(terms));
    SentenceWork::install(std::make_shared<SentencePanelWork>());
    WorkGlossary::install(std::make_shared<WordsTabGlossary>());
    // Another program in front ends a recognised work; our own windows do not.
    hooks.applicationActivated = [](qint64) { SourceContext::shared().endAutoWork(); };

    // `hooks.speak` is copied here, so it must be set before install() runs; a later change to it
    // would not reach the badges. The factories below capture these actions by value because they
    // outlive this call.
    const TermBadge::Actions actions = badgeActions(hooks.speak);
    BubbleSlots::setContextFactory(BubbleSlots::Slot::WorkTerms, [actions](const BubbleSlots::Context &c) -> QWidget * {
        SourceContext &ctx = SourceContext::shared();
        // Each word bubble shown slides the recognised work's window.
        ctx.endAutoWork();
        // A bubble may come without a model; its sentence is then empty, which the keep action
        // stores as no context at all.
        const QString sentence = c.model ? c.model->context : QString();
        return WorkTermsRow::make(ctx, c.word, sentence, actions);
    });
    // The sentence panel's work bar, in full.
    SentenceView::setWorkBar([](std::function<void()> onChange) -> QWidget * {
        // Created without a parent, so the view that asks for the bar has to take ownership of it.
        return new SourceBar(SourceContext::shared(), false, 1.0, std::move(onChange));
    });
    // The tool tabs: the compact source bar over the AI tabs, the badges of
    // the work's terms in an explanation.
    ToolTabWork::install(
        [](std::function<void()> onChange) -> QWidget * {
            return new SourceBar(SourceContext::shared(), true, 0.85, std::move(onChange));
        },
        [actions](const QString &text, const QString &lang, const QString &sentence) -> QWidget * {
            // The terms are looked for in the explanation's text when the badges are made, against
            // the work chosen at that moment.
            return WorkTermsRow::badges(SourceContext::shared().termsIn(text), lang, sentence, actions);
        });
}

} // namespace WorkContextWiring
