#pragma once

#include "cleanentry.h"
#include "entry.h"
#include "translationmodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What a Chinese dictionary row derives from its entries before drawing:
// the written forms in the preferred script, the readings kept, the senses
// shown under each reading and the order of the readings.
namespace WordRowLogic {

inline constexpr double kSmallFactor = 0.72;

struct Forms
{
    Entry entry;      // the entry the row shows
    QString mainForm; // the form shown large
    QString altForm;  // the other script's form
    bool showAlt = false;
};

// `zhScript`: 0 both scripts, 1 simplified preferred, 2 traditional preferred;
// `reading`: the numbered pinyin of the entry to show, where the word's
// class chose one.
Forms forms(const QString &word, const EntryList &entries, qint64 zhScript,
            const std::optional<QString> &reading = std::nullopt);

// The cleaned readings a row keeps: 2 for a compact row, 4 for a full one.
QList<CleanEntry> readings(const EntryList &entries, bool small);

// The French sources a compact row reads in a French interface.
struct FrenchSource
{
    std::function<EntryList(const QString &word)> lookup;
    std::function<QString(const QString &word)> toSimplified;
    std::function<QString(const QString &word)> frenchGloss;
    // The program's French-Chinese dictionary and character data.
    static FrenchSource shared();
};

// Translated senses replace the English ones in a full row of a bubble
// whose definition translation has arrived and is not switched off.
bool usesTranslatedSenses(bool small, const TranslationModel *model);
// The language of the senses a row shows.
QString sensesLanguage(bool translated, const QString &definitionLang);

QList<QStringList> senseLists(const QString &word, const QList<CleanEntry> &readings, bool small,
                              const TranslationModel *model, const QString &definitionLang,
                              const FrenchSource &french);

// Full rows show the reading of the chosen translation first, else the one
// the sentence points to, else the one the word's class belongs to; then
// the others in order.
QList<int> readingOrder(const QList<CleanEntry> &readings, const QList<QStringList> &senseLists,
                        const TranslationModel *model, const std::optional<QString> &chosen);

// What a row of `word` shows: its readings, the senses under each and
// their language, and, for a full row, the order of the readings. The row
// draws it, and keeping the word from the bubble stores the reading shown
// first.
struct Shown
{
    QList<CleanEntry> readings;
    QList<QStringList> senseLists;
    QString sensesLang;
    QList<int> order; // empty for a compact row
};
Shown shown(const QString &word, const EntryList &entries, bool small, const TranslationModel *model);
// The numbered pinyin of the reading a full row shows first; none without
// readings. The bubble's translation lines gloss it and keeping the word
// stores it.
std::optional<QString> firstReading(const QString &word, const EntryList &entries, const TranslationModel *model);

// One to four Han characters get the related-words arrow.
bool hasRelatedArrow(const QString &mainForm);

// The word list's header: at most 40 characters, then "…".
QString listHeader(const QString &text);

}
