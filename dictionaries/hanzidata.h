#pragma once

#include "builtonce.h"
#include "entry.h"
#include "keyedlines.h"
#include "rootinfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

class CEDict;
class CFDict;

// The structure of Chinese characters from the table "hanzi.tsv": each
// character's decomposition, radical, kind of origin and short meanings. It
// makes the bubble's character cards, finds look-alike characters for the
// quiz and gives a short French meaning of a character.
//
// Loaded once, lazily, as every table a rest reads is (`BuiltOnce`): a rest
// never waits for a lowered thread's read of it. A missing or unreadable
// table leaves it empty for the run. Any thread.
class HanziData
{
public:
    // Columns of a row of the table.
    // Readings: the character's numbered readings, commonest first, blank
    // separated ("xing2 hang2"), where the data build knows their use;
    // ReadingCounts: how often each came up in a frequency dictionary, in
    // the same order ("2943 218"), where it counts the character.
    enum Column { Char = 0, Meaning, Decomposition, Radical, OriginKind, SoundPart, MeaningPart, Hint, VariantOf,
                  Readings, ReadingCounts };
    static constexpr int kMinFields = 8;

    // Reads `filePath` (empty: "hanzi.tsv" among the data files) and asks
    // `french` for French meanings.
    HanziData(const QString &filePath, CFDict &french);
    HanziData(const HanziData &) = delete;
    HanziData &operator=(const HanziData &) = delete;

    static HanziData &shared();

    void load();
    QList<RootInfo> rootInfo(const QString &text, const CEDict &dict);
    QStringList lookAlikes(const QString &character, int limit);
    QString frenchGloss(const QString &character);

    // How common one numbered reading of a character is ("shuo1" of 说):
    // its count where the table counts the character's readings (0 for a
    // reading it does not name), and its place among the readings the
    // table names, commonest first (their number for one it does not
    // name). None for a character the table names no readings of.
    struct ReadingUse
    {
        std::optional<int> count;
        int rank = 0;
    };
    std::optional<ReadingUse> readingUse(const QString &character, const QString &reading);

    static const QSet<QString> &structureMarks();
    static const QHash<QString, QString> &frenchRadicalNames();
    // The fields of a line split on tabs, empty fields kept.
    static QStringList parseLine(QStringView line);
    static QString localized(const QString &fr, const QString &en, const QString &zhHans, const QString &zhHant);

private:
    // The file's lines by character, read at the first call; kept as long
    // as this.
    const KeyedLines &rows();
    // The characters each part (a component or the radical) is found in.
    using ByPart = QHash<QString, QStringList>;
    const ByPart &byPart();
    QStringList row(const QString &character);                 // empty when none
    QSet<QString> components(const QStringList &row) const;
    QString meaning(const QString &character, const CEDict &dict);
    QString englishMeaning(const QString &character, const CEDict &dict);
    // The reading a card shows, as the dictionary writes it: not a proper
    // name's (書 "Shū"), then the commonest reading the row names, else the
    // first; empty without entries. Returned by value: callers pass the
    // dictionary's answer straight in, a list that dies with the expression.
    static QString cardReading(const EntryList &entries, const QStringList &row);
    static void sortByCountThenText(QList<std::pair<QString, int>> &scored);

    QString m_filePath;
    CFDict &m_french;
    BuiltOnce<KeyedLines> m_rows; // a character's line
    BuiltOnce<ByPart> m_byPart;
};
