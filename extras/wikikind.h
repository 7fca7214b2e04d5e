#pragma once

#include "wikiinfo.h"

#include <QString>
#include <optional>

// The five kinds of encyclopedia summary shown, read from a summary's
// description and opening lines in any supported language.
namespace WikiKind {

std::optional<WikiInfo::Kind> classify(const QString &text);
// "Personnage" … in the interface language.
QString label(WikiInfo::Kind kind);
// The raw name ("person" …) and its colour.
QString rawName(WikiInfo::Kind kind);
QString colorName(WikiInfo::Kind kind);
// A kind from its raw name; none for any other text.
std::optional<WikiInfo::Kind> fromRaw(const QString &raw);

} // namespace WikiKind
