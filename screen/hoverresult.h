#pragma once

#include "conjugation.h"
#include "entry.h"
#include "parseddef.h"
#include "wordinsentence.h"

#include <QString>
#include <optional>

// What reading the screen yields for one point: a Chinese word, term or name
// with its dictionary entries, or a word of another language with what the
// dictionaries say of it; either with the sentence it stands in. A plain value.
struct HoverResult
{
    enum class Kind { Chinese, Word };

    Kind kind = Kind::Word;
    QString text;    // the Chinese word, or the word as the dictionary-form lookup gives it
    QString context; // the sentence
    // The word as it stands in the sentence ("suis", "livres" where `text`
    // is "être", "livre"): its class and form are judged on it. The
    // factories set it to `text`; the read sets the form it found.
    QString written;
    // Where `written` stands in `context` (UTF-16 offset), when the read
    // knows it; -1 for none. The same word may stand twice in a sentence
    // ("Il porte un sac, mais la porte est fermée."), a verb there and a
    // noun here.
    qsizetype at = -1;

    // Chinese only.
    EntryList entries;

    // Word only.
    QString lang; // "fr", "en", "th", "ja", "ru", "pl"
    std::optional<ParsedDef> def;
    std::optional<QString> html;
    std::optional<Conjugation> conj;

    static HoverResult chinese(QString text, EntryList entries, QString context);
    static HoverResult word(QString text, QString lang, std::optional<ParsedDef> def, std::optional<QString> html,
                            std::optional<Conjugation> conj, QString context);

    bool isChinese() const { return kind == Kind::Chinese; }
    // Names the result for comparisons: "zh:" + text, or lang + ":" + text.
    QString key() const;
    // A copy whose sentence is the given text, trimmed; unchanged when the
    // trimmed text is empty.
    HoverResult withContext(const QString &context) const;
    // The word as written where it stands in the sentence, as the word's
    // judges (taggers, the part of speech, the grammar) read it; at its
    // first occurrence where its place is unknown.
    WordInSentence placed() const;

    bool operator==(const HoverResult &) const = default;
};
