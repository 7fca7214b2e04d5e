#pragma once

#include "savedword.h"

#include <QString>
#include <QStringList>

// The values a kept word shows and sorts by, worked out from its fields
// alone, so that the table's sort, its column titles and its cells agree.
namespace WordValues {
qint64 seenCount(const SavedWord &w); // `seen` + 1
QString placeKey(const SavedWord &w); // the place, "~" when none (after every ASCII letter and digit)
int levelRank(const SavedWord &w);    // new 0 … known 5
QString sentenceText(const SavedWord &w);
QString sentenceTranslation(const SavedWord &w);
} // namespace WordValues

// Which stored translation a word shows: the user's languages' order of
// preference, read from the settings once and applied to many words (the
// table works over thousands at each keystroke).
class TranslationPick
{
public:
    // The current settings' order.
    TranslationPick();
    // `keys`, all taken as the reader's own.
    explicit TranslationPick(QStringList keys) : m_keys(std::move(keys)) {}

    // The first non-empty translation in the order, else the definition; a
    // translation in a language other than the reader's marked with its
    // code ("sacoche (fr)").
    QString text(const SavedWord &w) const;
    const QStringList &keys() const { return m_keys; }

private:
    QStringList m_keys;
    QString m_reader; // the interface's language ("ru", "zh"); none: every key is the reader's
};
