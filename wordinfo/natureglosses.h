#pragma once

#include "functionwords.h"

#include <QString>
#include <QStringList>
#include <optional>

// The part of speech read from the English glosses of a Chinese word, and the
// inflection labels of Russian, Japanese and Polish forms in the interface
// language. Any thread.
namespace NatureInfo {

// Every gloss only points elsewhere ("used in", "lit. ", "variant of",
// "old variant", "see "); true for no glosses.
bool isCrossReferenceOnly(const QStringList &glosses);

// "verbe", "nom", "adjectif" or "adverbe" through Loc::t, from the first five
// glosses at most; `wordClass` tags the English words of a gloss.
std::optional<QString> fromDictionaryGloss(const QStringList &glosses, const WordClass &wordClass);

// Whether a gloss's words before " of " describe an inflection ("genitive
// singular", "third-person singular present"), not a meaning ("member").
bool isInflectionDescription(const QString &description);

// An inflection description ("genitive singular") in the interface language.
QString formLabel(const QString &description);

} // namespace NatureInfo
