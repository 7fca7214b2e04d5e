/*
 * Finds the sentence translation a review card shows, and chooses the text of its meaning. A
 * request is answered from the word's stored texts if possible; otherwise it gets a pending entry
 * per word and sense, and the translation server is asked. The AI steps in when the server gives
 * nothing usable, or as a second opinion when the result doesn't seem to contain the meaning. Each
 * answer goes to the completions waiting on the entry, which is removed with the last one.
 */
#include "cardtranslator.h"

#include "cfdict.h"
#include "langrule.h"
#include "loc.h"
#include "wordstore.h"

#include <QRegularExpression>

// A warning or pause sign counts wherever it opens the trimmed text, but the dash only when it is
// the whole text: "— Bonjour" is an answer, "—" is a failure.
bool isFailureAnswer(const std::optional<QString> &answer)
{
    if (!answer)
        return true;
    const QString t = answer->trimmed();
    return t.isEmpty() || t.startsWith(QStringLiteral("⚠️")) || t.startsWith(QStringLiteral("⚠"))
           || t.startsWith(QStringLiteral("⏸")) || t == QStringLiteral("—");
}

CardTranslator::CardTranslator(WordStore &store, SentenceTranslator &translator, ReviewAI &ai)
    : m_store(store)
    , m_translator(translator)
    , m_ai(ai)
{
}

CardTranslator::~CardTranslator()
{
    *m_alive = false;
}

void CardTranslator::autoTranslateSentence(const SavedWord &w, int k, const std::optional<QString> &meaning,
                                           Completion done)
{
    std::optional<QString> stored;
    // The automatic translation is preferred; the verified one serves when no automatic one is
    // set.
    if (k == 0) {
        stored = w.sentenceAuto ? w.sentenceAuto : w.sentenceMeaning;
    } else if (k >= 1 && w.senses && w.senses->size() >= k) {
        const Sense &s = w.senses->at(k - 1);
        stored = s.sentenceAuto ? s.sentenceAuto : s.sentenceMeaning;
    }
    if (stored && !stored->isEmpty()) {
        done(stored);
        return;
    }
    const QList<SavedWord::SensePair> pairs = w.allSenses();
    const SavedWord::SensePair &pair = pairs.at(std::clamp<qsizetype>(k, 0, pairs.size() - 1));
    const QString sentence = pair.sentence;
    // A sentence that is just the word leaves no context to translate, so no request is made.
    if (sentence.isEmpty() || sentence == w.word) {
        done(std::nullopt);
        return;
    }
    const QString source = w.lang == QLatin1String("zh") ? QStringLiteral("zh-Hans") : w.lang;
    const std::optional<QString> target = LangRule::targetLang(source);
    if (!target) {
        done(std::nullopt);
        return;
    }
    // The caller's meaning goes before the sense's own. It serves both to judge the server's
    // result and to guide the AI.
    const QString hint = meaning.value_or(pair.meaning).trimmed();

    const QString key = w.id.toString(QUuid::WithoutBraces) + u'-' + QString::number(k);
    auto it = m_pending.find(key);
    // A latecomer gets the first answer at once if it has come, and still joins the list for the
    // second.
    if (it != m_pending.end()) {
        if (it->delivered)
            done(*it->delivered);
        it->waiting.append(std::move(done));
        return;
    }
    // Registered before translate() is called, so that even an immediate answer finds its entry.
    m_pending[key].waiting.append(std::move(done));

    std::weak_ptr<bool> alive = m_alive;
    m_translator.translate(sentence, source, *target,
                           [this, alive, key, w, k, sentence, hint, target](std::optional<QString> result) {
                               if (alive.expired())
                                   return;
                               if (!result || result->trimmed().isEmpty() || result->startsWith(QStringLiteral("⬇"))) {
                                   // The server may fail before the AI is known: just after start, a
                                   // local model has not yet said whether it runs.
                                   m_ai.whenKnown([this, alive, key, w, k, sentence, hint, target](bool ready) {
                                       if (alive.expired())
                                           return;
                                       if (ready)
                                           askAI(key, w, k, sentence, hint, *target, false);
                                       else
                                           deliver(key, std::nullopt, true);
                                   });
                                   return;
                               }
                               // A doubtful result is still delivered at once; the entry then
                               // stays open for the AI's answer, which may replace it.
                               const bool second = !hint.isEmpty() && m_ai.ready() && !meaningInTranslation(*result, hint);
                               deliver(key, result, !second);
                               if (second)
                                   askAI(key, w, k, sentence, hint, *target, true);
                           });
}

void CardTranslator::askAI(const QString &key, const SavedWord &w, int k, const QString &sentence, const QString &hint,
                           const QString &target, bool second)
{
    std::weak_ptr<bool> alive = m_alive;
    const QUuid id = w.id;
    // Without a hint, the word itself stands in for its meaning.
    m_ai.translateSentence(sentence, w.word, hint.isEmpty() ? w.word : hint, target,
                           [this, alive, key, id, k, second](std::optional<QString> answer) {
                               if (alive.expired())
                                   return;
                               // Failure texts are dropped here, before the store could keep one
                               // as a translation.
                               if (isFailureAnswer(answer))
                                   answer.reset();
                               if (answer)
                                   m_store.setSentenceMeaning(id, k, std::nullopt, answer, true);
                               // Closes the entry without calling anyone: deliver() sees that a
                               // first answer was given.
                               if (!answer && second) {
                                   deliver(key, std::nullopt, true); // keeps the first answer shown
                                   return;
                               }
                               deliver(key, answer, true);
                           });
}

void CardTranslator::deliver(const QString &key, const std::optional<QString> &text, bool last)
{
    auto it = m_pending.find(key);
    if (it == m_pending.end())
        return;
    // The list is copied and the entry updated before any completion runs, since a completion may
    // ask again and change m_pending under the iterator.
    const QList<Completion> waiting = it->waiting;
    // Must be read before erase(), which invalidates the iterator.
    const bool secondWithout = last && !text && it->delivered; // a second opinion that gave nothing
    if (last)
        m_pending.erase(it);
    else
        it->delivered = text;
    if (secondWithout)
        return;
    for (const Completion &c : waiting)
        c(text);
}

// Reduces the meaning to its core and looks for it in the translation, ignoring case: "to return
// (sth)" becomes "return", which is found in "He returned the book".
bool CardTranslator::meaningInTranslation(const QString &translation, const QString &meaning)
{
    QString m = meaning.toLower();
    const qsizetype paren = m.indexOf(u'(');
    if (paren >= 0)
        m = m.left(paren);
    static const QStringList prefixes{QStringLiteral("to "), QStringLiteral("a "),  QStringLiteral("an "),
                                      QStringLiteral("the "), QStringLiteral("se "), QStringLiteral("s'"),
                                      QStringLiteral("le "), QStringLiteral("la "),  QStringLiteral("les "),
                                      QStringLiteral("un "),  QStringLiteral("une ")};
    // Goes on after a match, so several prefixes can fall in list order: "to the end" becomes
    // "end".
    for (const QString &p : prefixes)
        if (m.startsWith(p))
            m = m.mid(p.size());
    qsizetype b = 0, e = m.size();
    auto strip = [](QChar c) { return c.isSpace() || c.isPunct(); };
    while (b < e && strip(m.at(b)))
        ++b;
    while (e > b && strip(m.at(e - 1)))
        --e;
    m = m.mid(b, e - b);
    // Too little is left to judge by, so the translation passes and no second opinion is asked.
    if (m.size() < 2)
        return true;
    return translation.toLower().contains(m);
}

CardTranslator::FrenchGlosses CardTranslator::frenchChineseDictionary()
{
    return [](const QString &word) {
        QStringList out;
        for (const Entry &e : CFDict::shared().lookup(word))
            out += e.defs;
        return out;
    };
}

// Tries the translation kept for the definition language, then French glosses. Wherever a
// condition isn't met, the meaning comes back unchanged.
QString CardTranslator::cardMeaning(const SavedWord &w, int k, const QString &meaning, const FrenchGlosses &glosses)
{
    if (k != 0 || w.lang != QLatin1String("zh"))
        return meaning;
    const std::optional<QString> defLang = Loc::definitionLang(QStringLiteral("zh"));
    if (!defLang || *defLang == QLatin1String("en"))
        return meaning;
    const QString translated = w.translations.value(*defLang);
    if (!translated.isEmpty())
        return translated;
    if (*defLang != QLatin1String("fr"))
        return meaning;
    // An accented letter is taken as a sign that the meaning is already French.
    static const QRegularExpression accents(QStringLiteral("[éèêàâçùûôîïœ]"));
    if (meaning.contains(accents))
        return meaning;
    // Rough clues, not a language test: "to return" and "apple; fruit" count as English, while
    // "book" matches none and stays as it is.
    const bool english = meaning.startsWith(QStringLiteral("to ")) || meaning.contains(u';')
                         || meaning.contains(QStringLiteral(" the ")) || meaning.contains(QStringLiteral(" a "));
    if (!english || !glosses)
        return meaning;
    QStringList found;
    // The kept form and w.simp may give the same glosses, so repeats are dropped whatever their
    // case.
    for (const QString &form : {w.word, w.simp}) {
        if (form.isEmpty())
            continue;
        for (const QString &g : glosses(form)) {
            if (g.isEmpty() || g.at(0).isUpper())
                continue;
            const bool seen = std::any_of(found.begin(), found.end(),
                                          [&](const QString &f) { return f.compare(g, Qt::CaseInsensitive) == 0; });
            if (!seen)
                found.append(g);
        }
    }
    if (found.isEmpty())
        return meaning;
    return found.mid(0, 4).join(QStringLiteral(" ; "));
}
