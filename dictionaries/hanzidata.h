#pragma once

#include "entry.h"
#include "keyedlines.h"
#include "rootinfo.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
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
// Loaded once, lazily, under the instance's lock; a missing or unreadable
// table leaves it empty for the run. When the French-Chinese dictionary is
// needed too, this lock is always taken first.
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
    // Takes only the French-Chinese dictionary's lock.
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
    QStringList row(const QString &character) const;                 // lock held; empty when none
    QSet<QString> components(const QStringList &row) const;          // lock held
    QString meaning(const QString &character, const CEDict &dict);   // lock held
    QString englishMeaning(const QString &character, const CEDict &dict); // lock held
    // The reading a card shows, as the dictionary writes it: not a proper
    // name's (書 "Shū"), then the commonest reading the row names, else the
    // first; empty without entries. Returned by value: callers pass the
    // dictionary's answer straight in, a list that dies with the expression.
    static QString cardReading(const EntryList &entries, const QStringList &row);
    static void sortByCountThenText(QList<std::pair<QString, int>> &scored);

    QString m_filePath;
    CFDict &m_french;
    QMutex m_lock;
    bool m_loaded = false;
    KeyedLines m_rows; // a character's line
    QHash<QString, QStringList> m_byPart;
};
