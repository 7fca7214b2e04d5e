/*
 * Sends a bubble's question to the AI service and writes the reply into the bubble's model. `ask`
 * chooses the sentence, puts the model in its waiting state, then hands the service a callback
 * that publishes the answer or the failure text. `retry` takes back what the earlier explanation
 * taught, then goes through `ask` again with a note built from it. The model is held weakly
 * throughout and may vanish before the reply.
 */
#include "followups.h"

#include "bubblepresenter.h"
#include "hoverlookup.h"
#include "loc.h"
#include "lookup.h"
#include "translationmodel.h"
#include "textcuts.h"
#include "usage.h"

namespace {

using Kind = WordQuestions::Kind;

// Each kind has its own flag and text in the model, so one question can wait without disturbing
// the answers to the others.
void setLoading(TranslationModel &m, Kind kind, bool on)
{
    switch (kind) {
    case Kind::Explain: m.setAiLoading(on); break;
    case Kind::Origin: m.setOriginLoading(on); break;
    case Kind::Concept: m.setConceptLoading(on); break;
    }
}

void setAnswer(TranslationModel &m, Kind kind, const std::optional<QString> &text)
{
    switch (kind) {
    case Kind::Explain: m.setAiText(text); break;
    case Kind::Origin: m.setOriginText(text); break;
    case Kind::Concept: m.setConceptText(text); break;
    }
}

// `extra` matters only for an explanation: empty counts as a first request, anything else as a
// repeat.
QString counterName(Kind kind, const QString &extra)
{
    switch (kind) {
    case Kind::Explain: return extra.isEmpty() ? QStringLiteral("décortiquer") : QStringLiteral("redemander");
    case Kind::Origin: return QStringLiteral("origine");
    case Kind::Concept: return QStringLiteral("c'est quoi");
    }
    return {};
}

} // namespace

QString FollowUps::failureText()
{
    return Loc::t(QStringLiteral("L'IA n'a pas pu répondre."));
}

// For a word that counts 5, the cut is used from 9 up; a cut of 8 fails `8 > 5 + 3`, and the whole
// sentence then faces the same test. A kept sentence passes from 8. When all fall short, the cut
// is sent, or the given sentence if the cut is empty.
QString FollowUps::sentenceForAI(const QString &word, const QString &sentence) const
{
    const qsizetype n = TextCuts::count(word);
    const QString cut = HoverLookup::context(word, sentence);
    if (TextCuts::count(cut) > n + 3)
        return cut;
    if (TextCuts::count(sentence) > n + 3)
        return sentence;
    if (const auto &kept = m_lookup.services().kept)
        if (const std::optional<QString> earlier = kept->keptSentence(word); earlier && TextCuts::count(*earlier) > n + 2)
            return *earlier;
    return cut.isEmpty() ? sentence : cut;
}

void FollowUps::ask(Kind kind, const std::weak_ptr<TranslationModel> &model, const QString &word,
                    const QString &context, const QString &lang, const QString &extra)
{
    Usage::bump(counterName(kind, extra));
    m_lookup.bubbles().pinForAnalysis();
    const QString sentence = sentenceForAI(word, context);
    if (const auto m = model.lock()) {
        // While a request runs the view shows its waiting bar, not the answer
        // (or failure) of the request before.
        setAnswer(*m, kind, std::nullopt);
        setLoading(*m, kind, true);
        m->setAiSentence(sentence);
    }
    // An explanation's terms go to the current work, even when its bubble
    // is gone.
    std::shared_ptr<TermIndex> terms = kind == Kind::Explain ? m_lookup.services().terms : nullptr;
    const QString source = sentence + u' ' + word;
    // Captures values and no `this`, since the answer may come long after this call returns. Terms
    // are learned before the model is checked, so a closed bubble still contributes them.
    const auto publish = [model, kind, terms, source](std::optional<QString> answer) {
        if (answer && terms)
            terms->learnTerms(*answer, source);
        const auto m = model.lock();
        if (!m)
            return;
        setLoading(*m, kind, false);
        setAnswer(*m, kind, answer ? *answer : failureText());
        m->onResize();
    };
    const auto &questions = m_lookup.services().questions;
    // With no service, the same callback runs at once, so the waiting state set above still ends,
    // with the failure text.
    if (!questions) {
        publish(std::nullopt);
        return;
    }
    questions->ask(kind, word, sentence, lang, extra, publish);
}

void FollowUps::retry(const std::weak_ptr<TranslationModel> &model, const QString &word, const QString &context,
                      const QString &lang, const QString &remark)
{
    const auto m = model.lock();
    const auto &questions = m_lookup.services().questions;
    // There must be an earlier explanation to correct, and a service to word the note.
    if (!m || !m->aiText() || !questions)
        return;
    // A copy, because the model's text is cleared below while the note still needs it.
    const QString previous = *m->aiText();
    // The terms the rejected answer named are taken back.
    if (const auto &terms = m_lookup.services().terms)
        terms->forgetTerms(previous);
    m->setAiText(std::nullopt);
    ask(Kind::Explain, model, word, context, lang, questions->retryNote(previous, remark));
}
