/*
 * Prepares the live words once, then answers each search, place and order with a list of positions
 * among them. The constructor makes a folded copy of the texts for searching and a composed copy
 * for sorting; rows() filters on the first and sorts through compare() on the second. The
 * positions go back into top() and mean something only for the object that gave them. The other
 * functions serve the table's bars, chips and copied text.
 */
#include "wordrows.h"

#include <QHash>
#include <algorithm>

namespace {

// Composing makes an "e" followed by a combining accent equal to the single character "é", so both
// spellings find each other.
QString folded(const QString &text)
{
    return text.toLower().normalized(QString::NormalizationForm_C);
}

} // namespace

int compareCodePoints(QStringView a, QStringView b)
{
    // UTF-16 order differs from code-point order only where a surrogate meets
    // a unit from U+E000 up: surrogates (characters beyond U+FFFF) come last.
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // U+20000 starts with the unit D840, which ranks as 0x1D840 and so comes after U+FF01;
        // compared as plain units it would come before.
        const auto rank = [](char16_t u) -> quint32 {
            return (u >= 0xD800 && u <= 0xDFFF) ? quint32(u) + 0x10000 : quint32(u);
        };
        return rank(x) < rank(y) ? -1 : 1;
    }
    // When one text begins with the other, the shorter comes first.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// One key each: words that tie keep the order of the list, as rows() sorts stably.
WordRows::Order WordRows::sortKeys(qint64 choice)
{
    switch (choice) {
    case 1:
        return {{Field::Date, false}};
    case 2:
        return {{Field::Place, true}};
    case 3:
        return {{Field::Level, true}};
    case 4:
        return {{Field::Kept, false}};
    default:
        return {{Field::Seen, false}};
    }
}

int WordRows::moreStep(int limit, int rowCount)
{
    return limit < rowCount ? std::min(kPage, rowCount - limit) : 0;
}

// A top of 0 would divide by zero, so the scale is at least 1. With a top of 10, a word seen 5
// times gets half of kBarWidth; low counts never go under kMinBarWidth.
double WordRows::barWidth(qint64 seenCount, qint64 top)
{
    const double scale = top < 1 ? 1.0 : double(top);
    return std::max(kMinBarWidth, double(seenCount) * kBarWidth / scale);
}

// Each live entry points into m_words, so that list must not be changed once this has run.
WordRows::WordRows(QList<SavedWord> words, TranslationPick pick) : m_words(std::move(words))
{
    m_live.reserve(m_words.size());
    for (const SavedWord &w : m_words) {
        if (w.archived && *w.archived == u"useless")
            continue;
        Live l{&w, pick.text(w), {}, {}, {}, {}, {}, {}, {}, {}, {}};
        l.word = folded(w.word);
        l.pinyin = folded(w.pinyin);
        l.translationLower = folded(l.translation);
        l.context = folded(w.context);
        const auto composed = [](const QString &t) { return t.normalized(QString::NormalizationForm_C); };
        // The case is kept for sorting, unlike in the folded copies. Doing this here spares the
        // sort from normalizing texts at each comparison.
        l.sortWord = composed(w.word);
        l.sortPinyin = composed(w.pinyin);
        l.sortTranslation = composed(l.translation);
        l.sortSentence = composed(WordValues::sentenceText(w));
        l.sortPlace = composed(WordValues::placeKey(w));
        m_live.append(std::move(l));
    }
}

// Only blanks and tabs at the ends go: "  Petit chat " becomes "petit chat". A search of blanks
// alone becomes empty and filters nothing.
QString WordRows::query(const QString &search)
{
    qsizetype start = 0;
    qsizetype end = search.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (start < end && blank(search.at(start)))
        ++start;
    while (end > start && blank(search.at(end - 1)))
        --end;
    return folded(search.mid(start, end - start));
}

int WordRows::compare(const Live &a, const Live &b, const SortKey &key) const
{
    const SavedWord &x = *a.w;
    const SavedWord &y = *b.w;
    const auto num = [](auto p, auto q) { return p < q ? -1 : (q < p ? 1 : 0); };
    const auto text = [](const QString &p, const QString &q) { return compareCodePoints(p, q); };
    int c = 0;
    switch (key.field) {
    case Field::Word:
        c = text(a.sortWord, b.sortWord);
        break;
    case Field::Pinyin:
        c = text(a.sortPinyin, b.sortPinyin);
        break;
    case Field::Translation:
        c = text(a.sortTranslation, b.sortTranslation);
        break;
    case Field::Sentence:
        c = text(a.sortSentence, b.sortSentence);
        break;
    case Field::Seen:
        c = num(WordValues::seenCount(x), WordValues::seenCount(y));
        break;
    case Field::Kept:
        c = num(x.hitCount(), y.hitCount());
        break;
    case Field::Place:
        c = text(a.sortPlace, b.sortPlace);
        break;
    case Field::Date:
        c = num(x.date, y.date);
        break;
    case Field::Level:
        c = num(WordValues::levelRank(x), WordValues::levelRank(y));
        break;
    }
    return key.ascending ? c : -c;
}

// An empty place lets every word pass, and "?" stands for the words without a place. The query has
// to be in only one of the four texts.
QList<int> WordRows::rows(const QString &search, const QString &place, const Order &order) const
{
    const QString q = query(search);
    QList<int> out;
    out.reserve(m_live.size());
    for (int i = 0; i < m_live.size(); ++i) {
        const Live &l = m_live.at(i);
        if (!place.isEmpty()) {
            if (place == u"?" ? l.w->place.has_value() : (!l.w->place || *l.w->place != place))
                continue;
        }
        if (!q.isEmpty() && !l.word.contains(q) && !l.pinyin.contains(q) && !l.translationLower.contains(q)
            && !l.context.contains(q))
            continue;
        out.append(i);
    }
    if (!order.isEmpty()) {
        // The next key is asked only when the earlier ones tie; words equal in all keys stay in
        // list order.
        std::stable_sort(out.begin(), out.end(), [&](int a, int b) {
            for (const SortKey &key : order)
                if (const int c = compare(m_live.at(a), m_live.at(b), key); c != 0)
                    return c < 0;
            return false;
        });
    }
    return out;
}

qint64 WordRows::top(const QList<int> &rows) const
{
    qint64 best = 0;
    for (int i : rows)
        best = std::max(best, WordValues::seenCount(*m_live.at(i).w));
    // No rows give 1, while rows never seen give 0, which barWidth() also treats as 1.
    return rows.isEmpty() ? 1 : best;
}

// Counts all live words, whatever the search or the chosen place, so the chips do not vanish as
// the user filters.
WordRows::Places WordRows::places() const
{
    Places p;
    QHash<QString, int> counts;
    for (const Live &l : m_live) {
        if (l.w->place)
            ++counts[*l.w->place];
        else
            p.hasUnknown = true;
    }
    QList<std::pair<QString, int>> pairs;
    pairs.reserve(counts.size());
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        pairs.append({it.key(), it.value()});
    // The hash has no fixed order, so equal counts are settled by name; otherwise chips could
    // change places, or drop out at the cut below, from one call to the next.
    std::sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second)
            return a.second > b.second;
        return compareCodePoints(a.first, b.first) < 0;
    });
    for (qsizetype i = 0; i < pairs.size() && i < kMaxPlaces; ++i)
        p.places << pairs.at(i).first;
    return p;
}

QString copiedText(const QList<SavedWord> &words, const QSet<QUuid> &ids, const TranslationPick &pick)
{
    QStringList lines;
    for (const SavedWord &w : words) {
        if (!ids.contains(w.id))
            continue;
        QStringList fields;
        // An empty field is left out with its tab: a word without pinyin gives its translation in
        // second position.
        for (const QString &f : {w.word, w.pinyin, pick.text(w), WordValues::sentenceText(w)})
            if (!f.isEmpty())
                fields << f;
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

// Works on whole code points, so a character beyond U+FFFF is one value and not two surrogates.
// Everything above U+2E80 counts, Hangul and emoji included.
bool containsCJK(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (c > 0x2E80)
            return true;
    return false;
}

// Narrower than containsCJK(): both ends are included, so "あ" (U+3042) passes, while Hangul and
// the Han characters from U+20000 up do not.
bool containsKanaOrHan(const QString &text)
{
    for (const char32_t c : text.toUcs4())
        if (c >= 0x3040 && c <= 0x9FFF)
            return true;
    return false;
}
