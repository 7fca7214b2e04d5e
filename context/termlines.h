#pragma once

#include <QList>
#include <QString>
#include <utility>

// The (term, translation) pairs of the "Termes" lines of an AI answer:
// "Termes : «A» = “a” ; B = b." gives (A, a) and (B, b). A piece without
// exactly one "=" is skipped, and so is a pair left empty by the trimming.
namespace TermLines {
QList<std::pair<QString, QString>> parse(const QString &answer);
}
