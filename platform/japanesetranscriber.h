#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Cuts Japanese text into words and gives the reading of each in Latin
// letters. May be called from several threads at once.
class JapaneseTranscriber
{
public:
    virtual ~JapaneseTranscriber() = default;
    // One Latin transcription per word of the text, in order ("tabe",
    // "mashi", "ta"); an empty string for a word without a known reading.
    // std::nullopt when no tokenizer is available on this system.
    virtual std::optional<QStringList> latinWords(const QString &text) const = 0;
    // The words of the text as written, in order, the blanks between them
    // left out ("毎日", "本", "を", "読み", "ます"). std::nullopt when no
    // tokenizer is available on this system.
    virtual std::optional<QStringList> words(const QString &text) const = 0;
};
