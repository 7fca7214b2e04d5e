#pragma once

#include <QString>

// The grammar guide's language for a word: its own when the guide has it,
// else the script of its first letters, else French (Latin letters).
namespace GrammarGuideLang {
QString forWord(const QString &lang, const QString &word);
}
