#pragma once

#include "savedword.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class UserDefaults;

// The export options of the Words tab, kept in the user defaults: which
// languages and columns, the period, the format and the file split. The
// rules that rewrite the stored lists when a box is ticked live here.
namespace ExportChoice {

// The languages a kept word can have, in the export's order.
const QStringList &languages();
// Every language: a Polish learner's "Tout" must not leave their words out.
QString defaultLanguages();
QString defaultColumns();

// Stored settings' keys.
inline constexpr const char *kLangsKey = "exLangs";
inline constexpr const char *kPeriodKey = "exPeriod";
inline constexpr const char *kAnkiKey = "exAnki";
inline constexpr const char *kPerLangKey = "exPerLang";
inline constexpr const char *kColumnsKey = "exCols";
// The version of the columns' list the stored one was written with.
inline constexpr const char *kColumnsVersionKey = "exColsVersion";

QSet<QString> chosenLanguages(const QString &raw);
// The stored text after ticking `code` on or off: the codes of the export's
// order that are chosen, joined by ","; a code outside that order is dropped.
QString withLanguage(const QString &raw, const QString &code, bool on);

// The stored columns' text, the default where none is stored; a list stored
// before a translation column was added gets it ticked once, and is stored so.
QString storedColumns(UserDefaults &defaults);
// Stores the columns' text with the current version of the list.
void storeColumns(UserDefaults &defaults, const QString &raw);

QStringList chosenColumns(const QString &raw);
// The stored text after ticking `key` on (sorted back into the columns'
// order, unknown keys last) or off (the rest left as stored).
QString withColumn(const QString &raw, const QString &key, bool on);

bool isTranslationColumn(const QString &key);
// A translation column is offered for the user's own and learned languages;
// the others always.
bool isOffered(const QString &key);
// The chosen columns the export writes: translation columns not offered left out.
QStringList exportedColumns(const QString &raw);
// The words in the order they were first kept, oldest first (stable).
QList<SavedWord> exportOrder(QList<SavedWord> words);

// A language's box shows when it has words in the period or is learned.
bool languageShown(const QString &code, int count);
// "中文 (3)", "Français (2)" …
QString languageLabel(const QString &code, int count);

} // namespace ExportChoice
