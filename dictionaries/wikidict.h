#pragma once

#include "builtonce.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <optional>
#include <vector>
#include <QString>
#include <memory>
#include <functional>
#include <optional>
#include <utility>

// A word-list dictionary: one tab-separated UTF-8 file, sorted by the bytes of
// its headwords, five fields a line:
//   headword TAB ipa TAB reading TAB tag TAB pos1|gloss1 ; gloss2 ¶ pos2|gloss3
// Loading only finds the line starts; a lookup is a halving search comparing
// raw bytes, and only the matching line is decoded. A missing or unreadable
// file is an empty dictionary for the life of the process.
// Every member may be called from any thread. The line starts and the
// reading index are each built once and published whole (`BuiltOnce`): a
// rest never waits for a lowered preparing thread that builds them.
class WikiDict
{
public:
    struct Sense
    {
        QString pos;
        QString glosses; // individual glosses joined by " ; "
        bool operator==(const Sense &) const = default;
    };

    struct Entry
    {
        QString ipa;
        QString reading;
        QString tag;
        QList<Sense> senses;
        bool operator==(const Entry &) const = default;
    };

    // A headword with its entry (reading lookups, longest match).
    using Match = std::pair<QString, Entry>;

    // `name` is the data file's name without ".tsv" ("ja-dict"); the file is
    // looked for through DataFiles on first use. Touches no file here.
    explicit WikiDict(const QString &name);
    // The same, reading the given file instead (tests, benchmarks).
    WikiDict(const QString &name, const QString &filePath);
    ~WikiDict();

    WikiDict(const WikiDict &) = delete;
    WikiDict &operator=(const WikiDict &) = delete;

    QString name() const { return m_name; }

    // The shared lists, created on first use and never released.
    static WikiDict &ja();
    static WikiDict &ru();
    static WikiDict &fr();
    static WikiDict &pl();

    // "ja", "ru", "pl": the shared list; any other code: nullptr (French is
    // not among them).
    static WikiDict *forLanguage(const QString &code);
    // As forLanguage, and "fr" gives the French list.
    static WikiDict *forLanguageWithFrench(const QString &code);

    // The entry whose headword equals the word byte for byte (no case
    // folding, no Unicode normalisation, no trimming).
    std::optional<Entry> lookup(const QString &word);

    // Entries whose romanised reading has the same key as `reading`, at most
    // 12, in file order. Builds the reading index on first use.
    QList<Match> prepare(const QString &reading);
    // The key under which a romanised reading is indexed.
    static QString readingKey(const QString &text);
    // The longest prefix of the text (at most maxLength user-perceived
    // characters) that is a headword, with its entry.
    std::optional<Match> longestMatch(const QString &text, int maxLength = 12);

    // For a headword that is also an inflected form of another headword
    // ("wody": its own entry, and the genitive of woda): whether the other
    // word's senses come before its own. Its own entry is a word in its own
    // right and leads ("obecnie": nowadays, not obecny's "present"), unless
    // the list marks it as led by a rare sense where the other word is not.
    static bool lemmaLeads(const Entry &own, const Entry &lemma);

    // True for a gloss of a vulgar sense; animal senses are exempt.
    static bool isVulgarGloss(const QString &gloss);
    // Vulgar glosses of one sense moved behind the others, order kept.
    static QString demoteVulgar(const QString &glosses);

    // Number of lines once loaded (0 before and for a missing file).
    qsizetype lineCount();
    // The file is mapped rather than read: only lists of the installed data
    // folder and of the build's are (`DataFiles::replacedWhole`).
    bool isMapped();

private:
    struct Mapped;
    // The reading index: each line's reading key, hashed, with the line,
    // sorted by hash, then line.
    struct ReadingSlot
    {
        quint32 hash = 0;
        quint32 line = 0;
        auto operator<=>(const ReadingSlot &) const = default;
    };
    using ReadingIndex = std::vector<ReadingSlot>;

    // The list, loaded on first use; null for a missing or unreadable file.
    std::shared_ptr<const Mapped> data();
    static std::shared_ptr<const Mapped> load(const QString &path, const std::function<bool()> &superseded);
    static std::shared_ptr<const ReadingIndex> buildReadingIndex(const Mapped &d,
                                                                 const std::function<bool()> &superseded);
    static std::optional<Match> parseLine(const Mapped &d, qsizetype line);
    static QByteArray lineBytes(const Mapped &d, qsizetype line);
    // The key of a line's reading; none for a line without an indexed reading.
    static std::optional<QString> readingKeyOfLine(const Mapped &d, qsizetype line);
    static std::optional<QString> readingKeyOfBytes(QByteArrayView bytes);

    QString m_name;
    QString m_filePath; // empty: resolved through DataFiles at load
    BuiltOnce<Mapped> m_data;
    BuiltOnce<ReadingIndex> m_byReading;
};
