#pragma once

#include "wikidict.h"

#include <QSet>
#include <QString>

#include <optional>

// Where the words of unspaced Japanese text begin and end as a reader sees
// them: the tokenizer's cut, its runs of kanji cut again by the word list.
class JapaneseWordEdges
{
public:
    // Where the words a reader sees around `index` begin and end, in UTF-16
    // offsets of `text`; none without a tokenizer. The tokenizer cuts the text
    // (毎|日本|を|読み|ます); its runs of kanji are cut again as a reader does
    // (readersCut: 毎日|本). Only the stretch the word search can reach is cut,
    // with room on each side for its words to be whole.
    static std::optional<QSet<qsizetype>> around(const QString &text, qsizetype index, WikiDict &dict);
    // Whether `word`, read from `start` of `text`, ends on a sentence-final
    // particle (ね, よ, か…) that the tokenizer cuts off at a clause's end: the
    // particle is a word of its own there, never the end of a longer word of
    // the list (そうですね is そう, です and ね; ですか, ますよ).
    static bool endsOnFinalParticle(const QString &text, qsizetype start, const QString &word,
                                    const QSet<qsizetype> &edges);
};
