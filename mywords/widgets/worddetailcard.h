#pragma once

#include "savedword.h"

#include <QFrame>
#include <functional>

// The card under the words table for the one selected word: the word, its
// reading and translation with buttons to hear and copy it, how often it was
// seen, kept and reread, its level, its sentences with their meanings, the
// passage around them, and where and when it was found. Read-only.
class WordDetailCard : public QFrame
{
    Q_OBJECT

public:
    using Speak = std::function<void(const QString &text, const QString &lang)>;
    explicit WordDetailCard(Speak speak, QWidget *parent = nullptr);
    void show(const SavedWord &w);

    // The sentence with the first occurrence of `mark` in bold accent
    // colour, as rich text; case and accents must match.
    static QString highlighted(const QString &sentence, const QString &mark);
    // "👁 vu 3×   ★ gardé 1×   🔁 relu 2×"
    static QString countersLine(const SavedWord &w);
    // Place, program, work and "Trouvé le" with the date, joined by " · ".
    static QString originLine(const SavedWord &w);
    struct SentenceItem
    {
        QString sentence;
        QString sub;
    };
    static QList<SentenceItem> sentenceItems(const SavedWord &w);

private:
    Speak m_speak;
    QWidget *m_body = nullptr;
};
