#pragma once

#include "hoverservices.h"

#include <QString>
#include <optional>

// The term index as the lookup sees it, in a file of its own: the lookup's
// port and the index share the name TermIndex.
namespace WorkContextTerms {
std::optional<HoverServices::Term> lookup(const QString &word);
std::optional<HoverServices::Term> findInText(const QString &text, qsizetype index, const CEDict &dict);
bool contains(const QString &word);
} // namespace WorkContextTerms
