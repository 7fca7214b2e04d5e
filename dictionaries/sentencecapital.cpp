#include "sentencecapital.h"

namespace {

// Marks that end a sentence, in the scripts the program reads.
bool endsSentence(QChar c)
{
    static const QString marks = QStringLiteral(".!?…。！？\n");
    return marks.contains(c);
}

// What may stand between a sentence's end and its first word: blanks,
// opening quotes and brackets, dashes.
bool opensSentence(QChar c)
{
    static const QString openers = QStringLiteral("«“‘\"'([{¿¡—–-");
    return c.isSpace() || openers.contains(c);
}

// An opening quote or a dialogue dash starts quoted speech: its first word
// is a sentence's first word wherever the quote stands.
bool opensSpeech(QChar c)
{
    static const QString openers = QStringLiteral("«“„—–");
    return openers.contains(c);
}

} // namespace

bool SentenceCapital::marksName(const QString &text, qsizetype at)
{
    if (at < 0 || at >= text.size())
        return true;
    if (!text.at(at).isUpper())
        return false;
    // The sentence's own first word.
    qsizetype before = at - 1;
    while (before >= 0 && !endsSentence(text.at(before)) && opensSentence(text.at(before))) {
        if (opensSpeech(text.at(before)))
            return false;
        --before;
    }
    if (before < 0 || endsSentence(text.at(before)))
        return false;
    // A sentence written in capitals: none of its letters is small.
    qsizetype from = before;
    while (from >= 0 && !endsSentence(text.at(from)))
        --from;
    qsizetype to = at;
    while (to < text.size() && !endsSentence(text.at(to)))
        ++to;
    for (qsizetype i = from + 1; i < to; ++i)
        if (text.at(i).isLower())
            return true;
    return false;
}
