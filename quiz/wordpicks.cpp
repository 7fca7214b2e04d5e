// Which kept words a series asks, in what order, and the series itself.
#include "cedict.h"
#include "graphemes.h"
#include "quizengine.h"

#include <algorithm>

namespace {
// These caps are applied after sorting and before shuffling: they limit which words can be asked,
// not how many questions a series has.
constexpr int kFragileCap = 80;
constexpr int kOftenCap = 40;
constexpr int kDueCap = 40;
} // namespace

int QuizEngine::masteryRank(const SavedWord &word)
{
    // The number behind `mastery()` serves as a scale: the sorts below and the threshold of 2 for
    // sound questions depend on the order of its values.
    return int(word.mastery());
}

bool QuizEngine::readyForSound(const SavedWord &word)
{
    // An unset `meaningOK` counts as 0, and then only a rank of 2 or more lets the word in.
    return word.meaningOK.value_or(0) > 0 || masteryRank(word) >= 2;
}

bool QuizEngine::forDemo(const SavedWord &word)
{
    return word.lang == u"zh";
}

bool QuizEngine::keepsDemoWords(const QList<SavedWord> &words)
{
    // Only the words are filled in, as `eligibleWords` reads nothing else from the sources.
    QuizSources src;
    src.words = words;
    const QList<SavedWord> kept = eligibleWords(std::nullopt, src);
    return std::any_of(kept.cbegin(), kept.cend(), forDemo);
}

QList<SavedWord> QuizEngine::eligibleWords(const std::optional<QList<QUuid>> &ids, const QuizSources &src)
{
    // No list and an empty list differ: without one every usable word passes, with an empty one
    // none does. The result keeps the order of `src.words`, not that of the ids.
    std::optional<QSet<QUuid>> wanted;
    if (ids)
        wanted = QSet<QUuid>(ids->begin(), ids->end());
    QList<SavedWord> out;
    for (const SavedWord &w : src.words) {
        if (w.archived == QStringLiteral("useless") || w.word.isEmpty())
            continue;
        if (wanted && !wanted->contains(w.id))
            continue;
        out.append(w);
    }
    return out;
}

// Sorts, cuts to the cap, then shuffles: rank decides which words get in, chance decides their
// order. Shuffling before the cut would lose the ranking.
QList<SavedWord> QuizEngine::pickWords(QList<SavedWord> words, int pick, const QuizSources &src)
{
    if (pick == 2) {
        std::stable_sort(words.begin(), words.end(),
                         [](const SavedWord &a, const SavedWord &b) { return masteryRank(a) < masteryRank(b); });
        words = words.mid(0, kFragileCap);
        src.random->shuffle(words);
        return words;
    }
    if (pick == 1) {
        std::stable_sort(words.begin(), words.end(), [](const SavedWord &a, const SavedWord &b) {
            if (a.hitCount() != b.hitCount())
                return a.hitCount() > b.hitCount();
            return masteryRank(a) < masteryRank(b);
        });
        words = words.mid(0, kOftenCap);
        src.random->shuffle(words);
        return words;
    }
    // By default the words due come first, shuffled, then the later ones, soonest first. With 50
    // due and 60 later, the result is 40 due and 40 later; the 10 due words left over are not
    // moved among the later ones.
    QList<SavedWord> due;
    QList<SavedWord> later;
    for (const SavedWord &w : words)
        (w.isDue(src.now) ? due : later).append(w);
    const auto byDue = [](const SavedWord &a, const SavedWord &b) {
        // A word without a review date is placed by its own `date`.
        return a.reviewDue.value_or(a.date) < b.reviewDue.value_or(b.date);
    };
    std::stable_sort(due.begin(), due.end(), byDue);
    std::stable_sort(later.begin(), later.end(), byDue);
    due = due.mid(0, kDueCap);
    src.random->shuffle(due);
    return due + later.mid(0, kDueCap);
}

QList<QuizQuestion> QuizEngine::questions(int mode, const std::optional<QList<QUuid>> &ids, int pick, int count,
                                          const QuizSources &src)
{
    // Conversions need no dictionary and no kept words, so they are handled before the checks that
    // could return an empty series.
    if (mode == Conversions) {
        if (src.money)
            src.money->refreshRatesIfStale();
        return conversionQuestions(count, src);
    }
    if (!src.dict || !src.dict->loaded())
        return {};
    // Built here at the first series, unless the loading thread is at it:
    // then this series is empty and the screen asks again.
    const std::shared_ptr<const QuizTables> tables = QuizTables::of(*src.dict, false);
    if (!tables)
        return {};
    QList<SavedWord> words = eligibleWords(ids, src);
    // Filtered before `pickWords`, or the caps would be spent on words this mode cannot ask.
    if (mode == Sound)
        words.removeIf([](const SavedWord &w) { return !readyForSound(w); });
    else if (mode == Demo)
        words.removeIf([](const SavedWord &w) { return !forDemo(w); });
    words = pickWords(words, pick, src);

    QList<QuizQuestion> out;
    QSet<QString> used;
    // Two passes: words of two or more characters are tried whole, then the places left go to
    // `soundQuestion` for the words not yet asked. If 10 are wanted and the first pass gives 6,
    // the second adds up to 4, one-character words included.
    if (mode == Sound) {
        QSet<QUuid> asked;
        for (const SavedWord &w : words) {
            if (out.size() >= count)
                break;
            if (Graphemes::count(w.word) < 2)
                continue;
            if (auto q = wordSoundQuestion(w, *tables, used, false, src)) {
                out.append(*q);
                asked.insert(w.id);
            }
        }
        QSet<QString> avoid;
        for (const SavedWord &w : words) {
            if (out.size() >= count)
                break;
            if (asked.contains(w.id))
                continue;
            if (auto q = soundQuestion(w, *tables, avoid, src))
                out.append(*q);
        }
    } else if (mode == Demo) {
        for (const SavedWord &w : words) {
            if (out.size() >= count)
                break;
            if (auto q = wordSoundQuestion(w, *tables, used, true, src)) {
                out.append(*q);
                continue;
            }
            // A long word rarely has three words that sound almost the same:
            // the demo then asks the two-character words it is made of.
            const QStringList chars = Graphemes::characters(w.word);
            // Walks the neighbouring pairs. For four characters ABCD it tries AB; if that gives a
            // question, the extra step leads to CD, so no character is used twice, and if not, BC
            // is next. A two-character word is skipped, since its only pair is the word that has
            // just failed.
            for (qsizetype i = 0; i + 1 < chars.size() && chars.size() > 2 && out.size() < count; ++i) {
                SavedWord part = w;
                part.word = chars.at(i) + chars.at(i + 1);
                if (auto q = wordSoundQuestion(part, *tables, used, true, src)) {
                    // What is heard is not the kept word: nothing is graded.
                    q->wordID = QUuid::createUuid();
                    out.append(*q);
                    ++i;
                }
            }
        }
    } else {
        for (const SavedWord &w : words) {
            if (out.size() >= count)
                break;
            if (auto q = meaningQuestion(w, *tables, used, src))
                out.append(*q);
        }
    }
    // May hold fewer than `count` questions, or none, when too few words yield one.
    return out;
}
