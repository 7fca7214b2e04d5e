#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The "Aller plus loin" page: the program works with nothing installed, and
// three optional steps make its entries richer. Each step carries a mark
// that says whether it is done, where the program can tell.
namespace GoingFurther {

enum class Kind {
    Hint,    // a line of help
    Step,    // a step, its mark first
    Credits, // the built-in data's sources and licences
};

struct Row
{
    Kind kind;
    QString text;
};

inline const QString kDone = QStringLiteral("✅ ");
inline const QString kNotDone = QStringLiteral("◻️ ");

// `dictionaries`: the languages among "fr" and "en" the desktop has a
// dictionary for; `cloudAI`: a cloud AI can answer now.
QList<Row> rows(const QStringList &dictionaries, bool cloudAI);

// The languages among "fr" and "en" whose words the lookup reads in a desktop
// dictionary: the one chosen on the language's page (`choices`: language ->
// dictionary name, as the settings keep them), else the one the automatic
// choice finds.
QStringList desktopDictionaries(const QHash<QString, QString> &choices);

} // namespace GoingFurther
