#pragma once

#include "hoverservices.h"
#include "workterms.h"

#include <QString>
#include <optional>

// The term index as the lookup sees it, in a file of its own: the lookup's
// port and the index share the name TermIndex.
namespace WorkContextTerms {
std::optional<HoverServices::Term> lookup(const QString &word);
std::optional<HoverServices::Term> findInText(const QString &text, qsizetype index, const CEDict &dict);
bool contains(const QString &word);
// The translator's side: the works' official names into a text to
// translate, and back over their transliterations in its translation.
std::pair<QString, QList<WorkTermForms>> candidateTerms(const QString &text);
QString applyOfficialTerms(const QString &translation, const QList<WorkTermForms> &forms);
} // namespace WorkContextTerms
