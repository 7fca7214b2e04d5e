/*
 * Runs one quiz from series to series: newSeries builds the questions, answer fixes the choice,
 * scores it and starts the follow-ups, grade records the result and moves on. Each of these steps
 * ends with changed(), on which a view redraws. Example words and the sentence's translation may
 * arrive late, so each request carries the value of m_ask and its reply is dropped once that has
 * moved on. The constructor builds no series: newSeries must run first, called directly or through
 * the shared state's signal.
 */
#include "quizsession.h"

#include "cedict.h"
#include "debuglog.h"
#include "graphemes.h"
#include "loc.h"
#include "quizengine.h"
#include "quizgrade.h"
#include "quizstate.h"
#include "refdate.h"
#include "wordstore.h"

QuizSession::QuizSession(int mode, QuizState &state, Services services, std::unique_ptr<QuizRandom> random,
                         QObject *parent)
    : QObject(parent), m_mode(mode), m_state(state), m_services(std::move(services)),
      m_random(random ? std::move(random) : std::make_unique<QuizRandom>())
{
    // Only practise raises this signal; clearIds does not, which is why allWords restarts its own
    // series.
    connect(&m_state, &QuizState::genChanged, this, &QuizSession::newSeries);
    // The store may go before the session does; the pointer is then cleared, and each use tests
    // it.
    if (m_services.store)
        connect(m_services.store, &QObject::destroyed, this, [this] { m_services.store = nullptr; });
}

const QuizQuestion *QuizSession::current() const
{
    // Null before the first series, for an empty one and past the end: after grading the last of
    // 10 questions m_index is 10. The pointer leads into m_questions, so it must not be kept
    // across newSeries.
    return m_index >= 0 && m_index < m_questions.size() ? &m_questions.at(m_index) : nullptr;
}

QuizOptions QuizSession::options() const
{
    // Needs a defaults object: newSeries and speak test the pointer before they call this.
    return QuizOptions(*m_services.defaults);
}

QString QuizSession::emptyMessage() const
{
    switch (m_mode) {
    case 1:
        return Loc::t(QStringLiteral("Le son vient après Le sens : réussis d'abord tes mots dans 🎯 Le sens (ou "
                                     "relis-les jusqu'à 🟠), ils arrivent ensuite ici."));
    case 3: return Loc::t(QStringLiteral("Il faut les taux du jour : connecte-toi à Internet une fois, puis reviens."));
    case 4:
        // Kept Chinese words of which no question can be made are not missing words.
        if (m_services.store && QuizEngine::keepsDemoWords(m_services.store->words()))
            return Loc::t(QStringLiteral("Aucun de tes mots chinois gardés ne peut encore être demandé dans cette démo."));
        return Loc::t(QStringLiteral("Pour cette démo, il faut des mots chinois gardés (☆)."));
    default: break;
    }
    // The wrong options are other kept words of the same language and length:
    // the count of kept words alone says nothing of what is missing.
    const int missing = m_services.store ? QuizEngine::meaningWordsMissing(m_services.store->words()) : 4;
    // Without a store all 4 words count as missing. At 0 there are enough words, but no question
    // came of them.
    if (missing > 0)
        return Loc::tf(QStringLiteral("Il faut 4 mots gardés (☆) de la même langue et de la même longueur pour "
                                      "s'entraîner au sens : il en manque encore %d."),
                       {qint64(missing)});
    return Loc::t(QStringLiteral("Tes mots gardés n'ont pas encore de sens à demander : garde-les avec leur "
                                 "traduction, ou choisis « Tous mes mots »."));
}

QString QuizSession::usageCounter() const
{
    switch (m_mode) {
    case 1: return QStringLiteral("entraînement son");
    case 3: return QStringLiteral("entraînement conversions");
    case 4: return QStringLiteral("démo mots");
    default: return QStringLiteral("entraînement sens");
    }
}

std::optional<SavedWord> QuizSession::currentWord() const
{
    const QuizQuestion *q = current();
    if (!q || !m_services.store)
        return std::nullopt;
    // Searched anew at each call, so a word removed meanwhile, or a question made with a fresh
    // identifier, gives none.
    for (const SavedWord &w : m_services.store->words())
        if (w.id == q->wordID)
            return w;
    return std::nullopt;
}

int QuizSession::proposedPosition() const
{
    const QuizQuestion *q = current();
    // These are positions in QuizGrade::reviewGrades(), not grades; an unanswered question gives 0
    // as a wrong one does.
    return q && m_answered && *m_answered == q->correct ? 2 : 0;
}

QStringList QuizSession::gradeWaits() const
{
    const std::optional<SavedWord> w = currentWord();
    // Four empty texts keep one entry for each grade position when there is no kept word to
    // compute from.
    if (!w)
        return {QString(), QString(), QString(), QString()};
    QStringList waits;
    const double now = RefDate::now();
    for (const int g : QuizGrade::reviewGrades())
        waits << QuizGrade::waitText(w->nextInterval(g, now));
    return waits;
}

void QuizSession::newSeries()
{
    m_questions.clear();
    if (m_services.sources) {
        const QuizSources src = m_services.sources(*m_random);
        const int pick = m_services.defaults ? options().pick() : 0;
        m_questions = QuizEngine::questions(m_mode, m_state.ids(), pick, seriesLength(), src);
    }
    m_index = 0;
    m_answered.reset();
    m_score = 0;
    m_examples.clear();
    m_sentenceMeaning.reset();
    m_missedComesBack = false;
    // Makes replies still pending for the old series fail stillAsking.
    ++m_ask;
    DebugLog::log(QStringLiteral("Quiz: mode %1, %2 questions").arg(m_mode).arg(m_questions.size()));
    emit changed();
}

void QuizSession::allWords()
{
    // The list must be cleared first, since newSeries reads m_state.ids().
    m_state.clearIds();
    newSeries();
}

void QuizSession::answer(int chosen)
{
    const QuizQuestion *q = current();
    // A second answer to the same question is ignored, so the score and the usage counter move
    // once.
    if (m_answered || !q)
        return;
    m_answered = chosen;
    DebugLog::log(QStringLiteral("Quiz: answered %1 to question %2").arg(chosen).arg(m_index + 1));
    // The index is not checked against the options: one outside them counts as a wrong answer.
    if (chosen == q->correct)
        ++m_score;
    if (m_services.bumpUsage)
        m_services.bumpUsage(usageCounter());
    loadExamples(*q);
    if (m_mode != 3) {
        translateSentence(*q);
        if (m_mode == 2 && chosen == q->correct && m_services.store)
            m_services.store->countMeaningOK(q->wordID);
    }
    speak(*q, chosen);
    emit changed();
}

void QuizSession::speak(const QuizQuestion &q, int chosen)
{
    if (!m_services.speakSequence || !m_services.defaults)
        return;
    const QuizOptions o = options();
    // The right option is spoken whatever was chosen; only the hint below comes from the chosen
    // one.
    const QString w = q.options.value(q.correct).speak;
    // A sentence that is just the word itself is dropped, so it is not spoken twice.
    const QString s = !q.sentence.isEmpty() && q.sentence != w ? q.sentence : QString();
    const QString h = chosen >= 0 && chosen < q.options.size() ? q.options.at(chosen).hint : QString();
    QStringList texts;
    // With everything switched on the order is sentence, word, hint; without sentenceFirst it is
    // word, sentence, hint.
    if (o.sentenceFirst() && o.speakSentence() && !s.isEmpty())
        texts << s;
    if (o.speakOn() && !w.isEmpty())
        texts << w;
    if (!o.sentenceFirst() && o.speakSentence() && !s.isEmpty())
        texts << s;
    if (o.speakOn() && !h.isEmpty() && h != w)
        texts << h;
    if (!texts.isEmpty())
        m_services.speakSequence(texts, q.lang);
}

void QuizSession::translateSentence(const QuizQuestion &q)
{
    m_sentenceMeaning.reset();
    const std::optional<SavedWord> word = currentWord();
    if (!word || q.sentence.isEmpty() || q.sentence == word->word || !m_services.translateSentence)
        return;
    const quint64 ask = m_ask;
    std::weak_ptr<bool> alive = m_alive;
    m_services.translateSentence(*word, [this, alive, ask](std::optional<QString> text) {
        // The weak pointer is tested first: once the session is destroyed, stillAsking would read
        // freed members.
        if (alive.expired() || !stillAsking(ask))
            return;
        // The dash marks a translation that could not be made, while an unset value means none has
        // arrived.
        m_sentenceMeaning = text.value_or(QStringLiteral("—"));
        emit changed();
    });
}

void QuizSession::loadExamples(const QuizQuestion &q)
{
    m_examples.clear();
    QString text;
    if (m_mode == 2)
        text = q.options.value(q.correct).text;
    else if (m_mode == 1)
        text = q.prompt;
    else
        return;
    // Examples are looked up for a single Han character only; longer words get none.
    if (!Graphemes::isSingle(text) || !CEDict::isHan(QStringView(text)) || !m_services.relatedWords)
        return;
    const int script = m_services.zhScript ? m_services.zhScript() : 0;
    // Script 2 asks for traditional characters, 0 follows the interface, and other values give
    // simplified ones.
    bool traditional = script == 2 || (script == 0 && m_services.interfaceTraditional && m_services.interfaceTraditional());
    const std::optional<SavedWord> word = currentWord();
    // A kept word whose two forms differ overrides the setting: kept as 國 with 国 as its simplified
    // form, it asks for traditional examples.
    if (word && !word->trad.isEmpty() && word->trad != word->simp)
        traditional = word->word == word->trad;
    const QString leaveOut = word ? word->word : QString();
    const quint64 ask = m_ask;
    std::weak_ptr<bool> alive = m_alive;
    m_services.relatedWords(text, traditional, [this, alive, ask, leaveOut](QList<QuizExample> list) {
        if (alive.expired() || !stillAsking(ask))
            return;
        // At most two examples are kept, the first two-character word and then the first of four
        // Han characters, so the order of the list decides which.
        QList<QuizExample> found;
        for (const QuizExample &e : list) {
            if (Graphemes::count(e.word) == 2 && e.word != leaveOut) {
                found << e;
                break;
            }
        }
        for (const QuizExample &e : list) {
            const QStringList chars = Graphemes::characters(e.word);
            // Four characters are not enough: one that is not Han, such as a comma, rules the word
            // out.
            bool han = chars.size() == 4;
            for (const QString &c : chars)
                han = han && CEDict::isHan(QStringView(c));
            if (han && e.word != leaveOut) {
                found << e;
                break;
            }
        }
        m_examples = found;
        emit changed();
    });
}

void QuizSession::grade(int position)
{
    const std::optional<SavedWord> word = currentWord();
    // Without a kept word or with a position out of range nothing is recorded, yet the steps below
    // still move on.
    if (word && position >= 0 && position < QuizGrade::kCount && m_services.store) {
        const QuizQuestion *q = current();
        // Must be read before m_answered is reset and m_index moves, as both describe the question
        // being graded.
        if (position == 0 && m_answered && q && *m_answered != q->correct)
            m_missedComesBack = true;
        m_services.store->grade(word->id, QuizGrade::reviewGrades().at(position));
        DebugLog::log(QStringLiteral("Quiz: graded %1 %2").arg(word->word).arg(QuizGrade::reviewGrades().at(position)));
    }
    m_answered.reset();
    m_examples.clear();
    m_sentenceMeaning.reset();
    // May step past the last question, which is how atEnd becomes true.
    ++m_index;
    ++m_ask;
    emit changed();
}
