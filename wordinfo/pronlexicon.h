#pragma once

#include "builtonce.h"
#include "keyedlines.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <optional>
#include <string_view>
#include <vector>

// A pronunciation lexicon: lower-case word, TAB, IPA without slashes (and,
// for a word of several readings, TAB and each further one), one a line ("en-ipa.tsv", "fr-ipa.tsv" among the data files). Indexed at the
// first lookup and kept (`KeyedLines`), built as every table a rest reads is
// (`BuiltOnce`): a rest never waits for a lowered preparing thread's load of
// it. A missing or unreadable file is tried once and is then an empty
// lexicon. Any thread.
class PronLexicon
{
public:
    // `name` is the data file's name without ".tsv"; nothing is read here.
    explicit PronLexicon(const QString &name);
    // The same, reading the given file (tests, benchmarks).
    PronLexicon(const QString &name, const QString &filePath);

    PronLexicon(const PronLexicon &) = delete;
    PronLexicon &operator=(const PronLexicon &) = delete;

    static PronLexicon &english();
    // The English words whose reading follows their class ("en-heteronyms"):
    // the reading of a noun or an adjective, then the verb's.
    static PronLexicon &englishHeteronyms();
    static PronLexicon &french();

    // The transcription of the word (lower-cased, "’" read as "'"), or none:
    // its first reading.
    std::optional<QString> ipa(const QString &word);
    // Every reading of the word, the first first; empty when none.
    QStringList readings(const QString &word);
    // How many times the file was read (0 or 1 but for a lowered thread's
    // load overtaken by an ordinary one).
    int loads() const;

private:
    // Its lines with a tab, by word; empty when the file is missing.
    std::shared_ptr<const KeyedLines> lines();

    QString m_name;
    QString m_path;
    std::atomic<int> m_loads{0};
    BuiltOnce<KeyedLines> m_lines;
};
