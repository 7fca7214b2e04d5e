// What a kept entry says: further senses, sentence meanings, cuts, chosen
// translations, structures.
#include "graphemes.h"
#include "loc.h"
#include "refdate.h"
#include "wordstore.h"

#include <algorithm>

namespace {

// Commas, semicolons and colons, both ASCII and full width, the ideographic comma, and white
// space. Full stops are not included, so a part keeps its own.
bool isCutSeparator(QChar c)
{
    switch (c.unicode()) {
    case 0xFF0C: case 0x002C: case 0x3001: case 0xFF1B: case 0x003B: case 0xFF1A: case 0x003A: return true;
    default: return c.isSpace();
    }
}

// Strips separators from both ends only: ", but late" gives "but late", with the inner space kept.
// Text made of separators alone becomes empty, which splitSentence refuses.
QString trimCut(const QString &s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && isCutSeparator(s.at(b)))
        ++b;
    while (e > b && isCutSeparator(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Chinese and Japanese are measured in graphemes because they put no spaces between words; other
// languages count the parts between spaces. "in the long run" has four and is long.
bool isLongText(const QString &text, const QString &lang)
{
    if (lang.startsWith(QLatin1String("zh")) || lang == QLatin1String("ja"))
        return Graphemes::count(text) >= 5;
    return text.split(u' ', Qt::SkipEmptyParts).size() >= 4;
}

} // namespace

// Adds a sentence with its meaning to an entry that already exists. Returns nothing, and writes
// nothing, when either text is blank, the word is not kept, or the sentence only repeats the
// entry's main context or the word itself.
std::optional<WordStore::SenseAdded> WordStore::addSense(const QString &word, const QString &lang,
                                                         const QString &target, const QString &meaningIn,
                                                         const QString &sentenceIn)
{
    const QString meaning = meaningIn.trimmed();
    const QString sentence = sentenceIn.trimmed();
    if (meaning.isEmpty() || sentence.isEmpty())
        return std::nullopt;
    const qsizetype i = indexOf(word, lang);
    if (i < 0)
        return std::nullopt;
    SavedWord &w = m_words[i];
    if (sameText(sentence, w.context) || sameText(sentence, w.word))
        return std::nullopt;

    // Gathered before the senses are touched, so a meaning about to be replaced still counts as
    // known. The result is only reported: a known meaning with a new sentence is stored all the
    // same.
    QStringList known{w.definition.toLower(), w.translations.value(target).toLower()};
    QList<Sense> senses = w.senses.value_or(QList<Sense>());
    for (const Sense &s : senses)
        known.append(s.meaning.toLower());
    const QString lower = meaning.toLower();
    const bool newMeaning = std::none_of(known.begin(), known.end(), [&](const QString &k) { return sameText(k, lower); });

    // One sense per sentence: a repeated sentence gets the new meaning in place. Its automatic
    // translation is dropped, while its date and sentenceMeaning stay.
    auto it = std::find_if(senses.begin(), senses.end(), [&](const Sense &s) { return sameText(s.sentence, sentence); });
    if (it != senses.end()) {
        it->meaning = meaning;
        it->target = target;
        it->sentenceAuto.reset();
    } else {
        Sense s;
        s.meaning = meaning;
        s.sentence = sentence;
        s.target = target;
        s.date = RefDate::now();
        senses.append(s);
    }
    // The main meaning counts as one, so two stored senses give 3.
    const int count = int(senses.size()) + 1;
    w.senses = std::move(senses);
    changed();
    save();
    return SenseAdded{count, newMeaning};
}

// Index 0 is the entry itself and k from 1 up is senses[k - 1]. Missing or blank texts leave the
// stored ones as they are, so a caller can update just one of the two.
void WordStore::setSentenceMeaning(const QUuid &id, int k, const std::optional<QString> &meaningIn,
                                   const std::optional<QString> &translationIn, bool automatic)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    SavedWord &w = m_words[i];
    const QString meaning = meaningIn.value_or(QString()).trimmed();
    const QString translation = translationIn.value_or(QString()).trimmed();
    if (k == 0) {
        if (!meaning.isEmpty())
            w.definition = meaning;
        // Automatic translations have their own field, so they do not overwrite the other one.
        if (!translation.isEmpty())
            (automatic ? w.sentenceAuto : w.sentenceMeaning) = translation;
    } else if (k > 0 && w.senses && w.senses->size() >= k) {
        Sense &s = (*w.senses)[k - 1];
        if (!meaning.isEmpty())
            s.meaning = meaning;
        if (!translation.isEmpty())
            (automatic ? s.sentenceAuto : s.sentenceMeaning) = translation;
    }
    changed();
    save();
}

// Unlike setSentenceMeaning, this overwrites without looking: an empty meaning is stored as such,
// and a missing translation clears the old one.
void WordStore::setMeaning(const QUuid &id, int k, const QString &meaning, const std::optional<QString> &translation)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return;
    SavedWord &w = m_words[i];
    if (k == 0) {
        w.definition = meaning;
        w.sentenceMeaning = translation;
    } else if (k > 0 && w.senses && w.senses->size() >= k) {
        Sense &s = (*w.senses)[k - 1];
        s.meaning = meaning;
        s.sentenceMeaning = translation;
    }
    changed();
    save();
}

// The position counts graphemes, not UTF-16 units, so a cut cannot fall inside a character. With
// "ab, cd" and position 3, the halves are "ab," and " cd", trimmed to "ab" and "cd".
std::optional<WordStore::Cut> WordStore::splitSentence(const QUuid &id, int k, const QString &text, int position)
{
    const qsizetype i = indexOf(id);
    if (i < 0)
        return std::nullopt;
    const QList<qsizetype> bounds = Graphemes::boundaries(text);
    // The boundaries include both ends of the text, hence one more than there are characters. A
    // cut at either end would leave an empty half and is refused.
    const int chars = int(bounds.size()) - 1;
    if (position < 1 || position >= chars)
        return std::nullopt;
    const QString left = trimCut(text.left(bounds.at(position)));
    const QString right = trimCut(text.mid(bounds.at(position)));
    if (left.isEmpty() || right.isEmpty())
        return std::nullopt;

    SavedWord &w = m_words[i];
    // Copied before any edit; together with the id of an added entry it is what restore() needs to
    // undo the cut.
    const SavedWord previous = w;
    // Entries other than single words become two: this one keeps the left half and its review
    // state, and a new one takes the right half.
    if (w.kindLabel() != QLatin1String("mot")) {
        SavedWord added = w;
        added.id = QUuid::createUuid();
        added.word = right;
        added.context = right;
        added.fullContext = w.fullContext.value_or(text);
        // The right half has not been reviewed by itself, so it starts without the schedule copied
        // from the whole.
        added.reviewStep.reset();
        added.reviewDue.reset();
        added.confidence.reset();
        added.reviews.reset();
        added.sentenceMeaning.reset();
        added.sentenceAuto.reset();
        added.date = RefDate::now();
        // Set only once, so after repeated cuts it still holds the first uncut text.
        if (!w.fullContext)
            w.fullContext = text;
        w.word = left;
        w.context = left;
        w.sentenceMeaning.reset();
        w.sentenceAuto.reset();
        const QUuid addedId = added.id;
        // The insertion can move the list's storage, so w must not be used after it. The id was
        // saved earlier because added is moved from here.
        m_words.insert(i + 1, std::move(added));
        changed();
        save();
        return Cut{previous, addedId};
    }

    // A sense the entry does not have is not cut, and nothing is written.
    if (k < 0 || (k > 0 && (!w.senses || w.senses->size() < k)))
        return std::nullopt;
    // A single word keeps only one half: the right one if it alone contains the word, otherwise
    // the left, also when both or neither contain it.
    const QString kept = (!left.contains(w.word) && right.contains(w.word)) ? right : left;
    if (k == 0) {
        if (!w.fullContext)
            w.fullContext = text;
        w.context = kept;
        w.sentenceMeaning.reset();
        w.sentenceAuto.reset();
    } else {
        Sense &s = (*w.senses)[k - 1];
        s.sentence = kept;
        s.sentenceMeaning.reset();
        s.sentenceAuto.reset();
    }
    changed();
    save();
    return Cut{previous, std::nullopt};
}

// Returns the first match in list order. A context that merely repeats the word does not count as
// a sentence.
std::optional<SavedWord> WordStore::entryWithSentence(const QString &text) const
{
    for (const SavedWord &w : m_words)
        if (sameTextIgnoringCase(w.word, text) && !w.context.isEmpty() && !sameText(w.context, w.word))
            return w;
    return std::nullopt;
}

// An entry that exists keeps its context and place, and the given context is ignored. A new one
// goes to the front, with the word itself as context if none is given.
bool WordStore::saveChosenTranslation(const QString &word, const QString &lang, const QString &chosen,
                                      const std::optional<QString> &context)
{
    const QString choisie = QStringLiteral("choisie");
    const qsizetype i = indexOf(word, lang);
    if (i >= 0) {
        SavedWord &w = m_words[i];
        w.definition = chosen;
        w.translations.insert(choisie, chosen);
        w.lastSeen = RefDate::now();
        changed();
        save();
        return true;
    }
    SavedWord w = SavedWord::make(word, lang, chosen, context.value_or(word));
    w.translations.insert(choisie, chosen);
    if (isLongText(word, lang))
        w.kind = QStringLiteral("phrase");
    putInFront(std::move(w));
    return true;
}

bool WordStore::addStructure(const QString &structure, const QString &explanation, const QString &lang,
                             const QString &context)
{
    const QString definition = Loc::t(QStringLiteral("Structure")) + QStringLiteral(" — ") + explanation;
    // Saving a structure again replaces the old entry instead of doubling it. The same text kept
    // under another kind is untouched.
    m_words.removeIf([&](const SavedWord &w) {
        return sameText(w.word, structure) && sameText(w.lang, lang) && w.kind == QStringLiteral("structure");
    });
    SavedWord w = SavedWord::make(structure, lang, definition, context);
    w.kind = QStringLiteral("structure");
    putInFront(std::move(w));
    return true;
}

void WordStore::putInFront(SavedWord w)
{
    // No usage count and no place here: only words kept from the bubble get those.
    w.source = currentSourceTitle();
    m_words.prepend(std::move(w));
    changed();
    save();
    m_neighbours.themes->scheduleClassification();
}

// Each removed word is recorded with its index in the list before the removal, in ascending order,
// which putBack relies on. Taking b and d out of a b c d e records 1 and 3; putting back b at 1
// and then d at 3 restores the order.
QList<WordStore::Removed> WordStore::removeWords(const QSet<QUuid> &ids)
{
    QList<Removed> removed;
    QList<SavedWord> kept;
    kept.reserve(m_words.size());
    for (qsizetype i = 0; i < m_words.size(); ++i) {
        if (ids.contains(m_words.at(i).id))
            removed.append({i, m_words.at(i)});
        else
            kept.append(m_words.at(i));
    }
    m_words = std::move(kept);
    changed();
    save();
    return removed;
}

void WordStore::putBack(const QList<Removed> &removed)
{
    bool any = false;
    // In list order, each at its old index: the earlier ones are back by
    // then, so the later indices hold again.
    for (const Removed &r : removed) {
        // A word that is already back is skipped, so calling this twice makes no duplicates.
        if (indexOf(r.word.id) >= 0)
            continue;
        // The list may have become shorter since the removal; an index past its end then means the
        // end.
        m_words.insert(std::clamp<qsizetype>(r.index, 0, m_words.size()), r.word);
        any = true;
    }
    if (any) {
        changed();
        save();
    }
}
