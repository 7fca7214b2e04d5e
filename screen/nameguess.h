#pragma once

#include <QString>
#include <optional>

class CEDict;

// Whether the pointer rests on a proper name in Chinese text, typically a
// foreign name spelled with transliteration characters: first the desktop's
// name tagger, then a run of characters that the dictionary itself glosses
// as transliteration characters. Any thread.
class NameGuess
{
public:
    // The name as the text writes it, or none. `index` is the UTF-16 offset
    // of the character under the pointer.
    static std::optional<QString> guess(const QString &text, qsizetype index, const CEDict &dict);

    // Frequent function characters that never belong to a guessed name.
    static const QString &commonChars();
};
