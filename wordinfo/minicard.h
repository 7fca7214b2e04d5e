#pragma once

#include "entry.h"
#include "thaidict.h"
#include "wikidict.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The record of a mini word card: the word, its reading, part of speech and
// a few numbered definition lines.
struct MiniCardData
{
    QString word; // trimmed
    QString lang; // "zh", "th", "ja", "ru", "fr" or "en"
    QString pron;
    std::optional<QString> nature;
    QStringList lines;
    bool phrase = false;
    bool operator==(const MiniCardData &) const = default;
};

namespace MiniCard {
// Short enough for a card: with Han characters, at most 6 of them and 8
// characters in all; otherwise at most 3 blank-separated words and 30
// characters. A blank text is refused: it has no card.
bool accepts(const QString &text);
} // namespace MiniCard

// Where a card's contents come from; a source left empty knows nothing.
struct MiniCardSources
{
    // The Chinese dictionary; none when the program has none.
    struct Chinese
    {
        std::function<std::optional<EntryList>(const QString &word)> headword; // none: not a headword
        std::function<std::optional<std::pair<QString, EntryList>>(const QString &text)> longestMatch;
    };
    std::optional<Chinese> chinese;
    std::function<EntryList(const QString &word)> frenchChinese;
    std::function<std::optional<ThaiDict::Entry>(const QString &word)> thai;
    // A word list of a language (`withFrench`: "fr" gives the French list).
    std::function<std::optional<WikiDict::Entry>(const QString &lang, const QString &word, bool withFrench)> wordList;
    std::function<std::optional<QString>(const QString &word)> enOrFr;
    // "fr" when French is the likelier of French and English, else "en".
    std::function<QString(const QString &sentence)> frenchOrEnglish;
    std::function<std::optional<QString>(const QString &word, const QString &sentence, const QString &lang)> lemma;
    // The IPA of the word's pronunciation line.
    std::function<std::optional<QString>(const QString &word, const QString &lang)> ipa;
    std::function<std::optional<QString>(const QString &word, const QString &sentence, const QString &lang,
                                         const QStringList &glosses)>
        nature;
    // Lines of the bilingual dictionaries for a definition language.
    std::function<QStringList(const QString &word, const QString &lang, const std::optional<QString> &lemma,
                              const QString &target)>
        bilingual;
    // Essential lines of the desktop's dictionary chosen for the language.
    std::function<QStringList(const QString &candidate, const QString &lang)> systemDictionary;
    std::function<std::optional<QString>(const QString &lang)> definitionLang;

    // The program's dictionaries and services.
    static MiniCardSources installed();
};

namespace MiniCardBuilder {
MiniCardData build(const QString &word, const QString &context, const MiniCardSources &sources);
inline MiniCardData make(const QString &word, const QString &context, const MiniCardSources &sources)
{
    return build(word, context, sources);
}
} // namespace MiniCardBuilder
