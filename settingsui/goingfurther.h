#pragma once

#include <QList>
#include <QString>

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

} // namespace GoingFurther
