#pragma once

#include "savedword.h"
#include "wordvalues.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>

// The words table's logic over one state of the store: the live words (all
// but those archived as useless), the rows a search, a place filter and a
// sort order give, the places offered, paging and the copied text. Built
// again when the store changes; the texts a search looks into are prepared
// once then, so each keystroke only filters and sorts.
class WordRows
{
public:
    enum class Field { Word, Pinyin, Translation, Sentence, Seen, Kept, Place, Date, Level };
    struct SortKey
    {
        Field field = Field::Seen;
        bool ascending = false;
        bool operator==(const SortKey &) const = default;
    };
    using Order = QList<SortKey>;

    static constexpr int kPage = 30;
    static constexpr int kMaxPlaces = 7;
    static constexpr double kBarWidth = 46;
    static constexpr double kMinBarWidth = 4;

    // The stored sort choice ("wtSort") as an order; an unknown value sorts as 0.
    static Order sortKeys(qint64 choice);
    // How many more rows "Voir … de plus" offers; 0 when all are shown.
    static int moreStep(int limit, int rowCount);
    static double barWidth(qint64 seenCount, qint64 top);

    // Keeps its own (shared) copy of the list: a later change of the store
    // never moves a word from under the rows.
    explicit WordRows(QList<SavedWord> words, TranslationPick pick = TranslationPick());

    int liveCount() const { return int(m_live.size()); }
    const SavedWord &word(int row) const { return *m_live.at(row).w; }
    const QString &translation(int row) const { return m_live.at(row).translation; }

    // Indices of the live words that pass, in sort order (stable).
    QList<int> rows(const QString &search, const QString &place, const Order &order) const;
    // The highest seen count among `rows`; 1 when there are none.
    qint64 top(const QList<int> &rows) const;

    struct Places
    {
        QStringList places; // most frequent first, ties in code-point order, at most seven
        bool hasUnknown = false;
    };
    Places places() const;

    // The search as the table reads it: blanks and tabs off both ends, lower case.
    static QString query(const QString &search);

private:
    struct Live
    {
        const SavedWord *w;
        QString translation;
        // Lower case, composed: what a search looks into, in the order it looks.
        QString word, pinyin, translationLower, context;
        // Composed, as the sort compares them.
        QString sortWord, sortPinyin, sortTranslation, sortSentence, sortPlace;
    };
    int compare(const Live &a, const Live &b, const SortKey &key) const;
    const QList<SavedWord> m_words;
    QList<Live> m_live;
};

// The text "Copier" puts on the clipboard: the store's words with those ids,
// in the store's order, one line each of the word, the reading, the
// translation and the sentence, empty fields left out, joined by tabs.
QString copiedText(const QList<SavedWord> &words, const QSet<QUuid> &ids, const TranslationPick &pick = TranslationPick());

// Text scans the quiz uses.
bool containsCJK(const QString &text);
bool containsKanaOrHan(const QString &text);

// Texts in the plain order of their Unicode code points, after composition.
int compareCodePoints(QStringView a, QStringView b);
