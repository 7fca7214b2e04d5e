#pragma once

#include "cedict.h"

#include <QString>
#include <functional>
#include <optional>

// Where the likeliest split of a run of Chinese characters keeps as one
// dictionary word what its sentence reads as two words. Word counts alone
// cannot tell 一块 "a piece; together" from the numeral and classifier of
// 一块蛋糕, 把门 "to guard a gate" from the coverb 把 and its object in
// 把门关上, or 再说 "moreover" from 再 and the verb of 再说一遍: the words
// around the word decide, by the part of speech the tagged lexicon gives
// them.
struct ChineseSplitRules
{
    // What the rules read of the run being split: a piece's text, its score
    // as a word (the log-probability the split gave it; none for no word),
    // its score by the word counts alone (a word they miss as their least
    // counted one), whether a character has a classifier's use in the
    // dictionary, and the tagged lexicon's classes of a word.
    struct Run
    {
        std::function<QString(int start, int length)> text;
        std::function<std::optional<double>(int start, int length)> score;
        std::function<double(int start, int length)> countedScore;
        std::function<bool(int at)> classifier;
        CEDict::WordClasses classes;
    };

    // The split with each two-character word the sentence reads as a phrase
    // cut in its two characters. Without classes, the split as it is.
    static CEDict::Segmentation apply(const CEDict::Segmentation &split, const Run &run);
};
