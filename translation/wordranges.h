#pragma once

#include <QString>
#include <optional>

// Finding a word in a sentence and a word's translation between two
// translations of its sentence.
namespace WordRanges {

struct Range
{
    qsizetype start = 0; // UTF-16 offsets in the sentence
    qsizetype length = 0;
    bool operator==(const Range &) const = default;
};

// The part of `full` that `masked` lacks, widened to whole words for
// scripts written with spaces; none when nothing differs.
std::optional<QString> wordBounds(const QString &full, const QString &masked);

// The word in the sentence: the first plain occurrence for a Chinese,
// Japanese kana or Thai word, otherwise the first whole-word match ignoring
// letter case.
std::optional<Range> rangeOfWord(const QString &word, const QString &sentence);

// The text as an ICU pattern matching it literally: every character other
// than a letter, a digit or "_" is escaped one by one.
QString escapeForRegex(const QString &text);

} // namespace WordRanges
