#pragma once

#include "thaidict.h"
#include "wikidict.h"
#include "wordtagger.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The pronunciation lines under a word: an IPA transcription (from the
// lexicons, the word lists, the caller's text or rules), a kana or reading
// line and a romanisation. Chinese readings get theirs from pinyin.
namespace Phonetics {

struct Line
{
    std::optional<QString> ipa; // normally between slashes
    bool approx = false;        // made by the Japanese or Russian rules
    std::optional<QString> kana;
    std::optional<QString> roman;
    bool operator==(const Line &) const = default;
};

// Where the lines come from; a source left empty knows nothing.
struct Sources
{
    std::function<std::optional<QString>(const QString &word)> englishIPA;
    // Every reading of an English word ("read": ɹid, ɹɛd), and the word's
    // class in a sentence; both may be left empty.
    std::function<QStringList(const QString &word)> englishReadings;
    // The readings of an English word that follows its class ("record": the
    // noun's or the adjective's reading, then the verb's, then for a word
    // whose adjective is said otherwise than its noun the adjective's:
    // "content"), empty for any other word; may be left empty.
    std::function<QStringList(const QString &word)> englishByClass;
    // The class of an English word where it stands in its sentence.
    std::function<std::optional<WordTagger::LexicalClass>(const WordInSentence &word)> englishClass;
    std::function<std::optional<QString>(const QString &word)> frenchIPA;
    std::function<std::optional<WikiDict::Entry>(const QString &lang, const QString &word)> wikiEntry;
    std::function<std::optional<ThaiDict::Entry>(const QString &word)> thaiEntry;
    // (kana reading, Latin reading) of a Japanese or Russian word.
    std::function<std::optional<std::pair<QString, QString>>(const QString &word, const QString &lang)> readings;
    std::function<QString(const QString &text)> toLatin;

    // The program's lexicons, word lists and transforms.
    static Sources installed();
};

// `text` is any text that may hold a transcription (the entry shown); may be
// empty. Languages handled: "en", "fr", "ja", "ru", "th"; others only search
// `text`.
// `sentence`, where the word was read, chooses among an English homograph's
// readings ("I want to read": ɹid; "a record": the noun's); one it does not
// decide shows them all. `at` is where the word stands in it (UTF-16
// offset; -1: unknown, its first occurrence): the same word may stand twice,
// an adjective there and a noun here ("an invalid ticket for the invalid").
std::optional<Line> lines(const QString &word, const QString &lang, const QString &text, const Sources &sources,
                          const QString &sentence = QString(), qsizetype at = -1);
// The line of the word as the sentence writes it (`written`, "yeux") where
// the lexicon of `lang` knows that form, else that of the entry shown
// (`word`, "œil"): the reader hears what they read. `written` may be empty;
// `at` is where it (else `word`) stands in `sentence`, as for lines().
std::optional<Line> linesAsRead(const QString &word, const QString &written, const QString &lang, const QString &text,
                                const Sources &sources, const QString &sentence, qsizetype at = -1);
// The readings of an English word to show, its lexicon's readings given, its
// class in the sentence, the word before it and the sentence: the first
// reading of a word that is no homograph, else those its class, the word
// before and a past time named in the sentence call for. `byClass`, where
// the word's reading follows its class, holds the reading of a noun or an
// adjective, then the verb's, then at times the adjective's
// (Sources::englishByClass).
QStringList englishReadings(const QString &word, const QStringList &readings,
                            std::optional<WordTagger::LexicalClass> wordClass, const QString &wordBefore,
                            const QString &sentence = QString(), const QStringList &byClass = {});

// The first IPA-looking fragment of the first 400 characters, between slashes.
std::optional<QString> looksLikeIPA(const QString &text);
// Rule-made IPA of a romanised Japanese reading, between slashes: vowels
// written twice (ookii, sensei, gakkou) are one long vowel, but for the う
// a verb's kanji ends with (思う omou). `written` is the word as shown.
QString japaneseIPA(const QString &romaji, const QString &written = QString());
// Rule-made IPA of a Russian word, between slashes.
QString russianIPA(const QString &word);

} // namespace Phonetics
