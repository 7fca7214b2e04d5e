#pragma once

#include <QString>

// Trimming helpers shared by the gloss functions.
namespace TextEdges {
// Without white space, line breaks and punctuation at both ends.
QString trimPunctuation(const QString &text);
// Without spaces and tabs at both ends (line breaks stay).
QString trimBlanks(const QString &text);
} // namespace TextEdges
