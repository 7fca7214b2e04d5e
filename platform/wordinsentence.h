#pragma once

#include <QString>

// A word where it stands in its sentence. The judges of a word's class, form
// and neighbours read it at this place: a word may stand twice in a sentence
// ("I can open the can.", «Nous nous levons.»), another class each time, and
// the one the reader points at keeps all the sentence around it. A plain
// value.
struct WordInSentence
{
    QString word;      // as the judge reads it: its case may differ from the sentence's, never its length
    QString sentence;
    qsizetype at = -1; // where `word` stands in `sentence` (UTF-16 offset); -1 where it does not

    // The word at `at` where the sentence holds it there (case aside), else
    // at its first occurrence: for callers that know where the word stands.
    static WordInSentence placed(const QString &word, const QString &sentence, qsizetype at)
    {
        if (at >= 0 && at + word.size() <= sentence.size()
            && QStringView(sentence).sliced(at, word.size()).compare(word, Qt::CaseInsensitive) == 0)
            return {word, sentence, at};
        return first(word, sentence);
    }

    // The word at its first occurrence that stands whole (case aside; in
    // the scripts that do not space their words, any occurrence): for
    // callers that know no place.
    static WordInSentence first(const QString &word, const QString &sentence)
    {
        if (word.isEmpty())
            return {word, sentence, -1};
        qsizetype any = -1;
        for (qsizetype from = 0;;) {
            const qsizetype i = sentence.indexOf(word, from, Qt::CaseInsensitive);
            if (i < 0)
                return {word, sentence, any};
            if (any < 0)
                any = i;
            const qsizetype end = i + word.size();
            const bool joinedBefore = inSpacedWord(word.front()) && i > 0 && inSpacedWord(sentence.at(i - 1));
            const bool joinedAfter = inSpacedWord(word.back()) && end < sentence.size() && inSpacedWord(sentence.at(end));
            if (!joinedBefore && !joinedAfter)
                return {word, sentence, i};
            from = i + 1;
        }
    }

    bool isPlaced() const { return at >= 0; }
    // Just past the word; -1 where it is not placed.
    qsizetype end() const { return at < 0 ? -1 : at + word.size(); }
    // The same place with another reading of the word (its lower case).
    WordInSentence withWord(const QString &other) const
    {
        return other.size() == word.size() ? WordInSentence{other, sentence, at} : first(other, sentence);
    }

    bool operator==(const WordInSentence &) const = default;

private:
    // A character of a word in a script that spaces its words: a letter
    // there is part of the same word, never the edge of another.
    static bool inSpacedWord(QChar c)
    {
        const QChar::Script script = c.script();
        return (c.isLetterOrNumber() || c.isMark()) && script != QChar::Script_Han
               && script != QChar::Script_Hiragana && script != QChar::Script_Katakana && script != QChar::Script_Thai;
    }
};
