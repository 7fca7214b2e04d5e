/*
 * Stands between the term index and its callers, turning the index's structures into those of the
 * hover read and the translator, and back. Each function makes one call to the index and adds no
 * rule of its own about terms.
 */
#include "workcontextterms.h"

#include "cedict.h"
#include "termindex.h"

namespace {
// Filled by position, so the order here must follow the fields of HoverServices::Term.
HoverServices::Term toHover(const TermIndex::Term &t)
{
    return {t.term, t.official, t.work, t.current};
}
} // namespace

namespace WorkContextTerms {

std::optional<HoverServices::Term> lookup(const QString &word)
{
    const auto t = TermIndex::lookup(word);
    return t ? std::optional(toHover(*t)) : std::nullopt;
}

std::optional<HoverServices::Term> findInText(const QString &text, qsizetype index, const CEDict &dict)
{
    const auto t = TermIndex::findInText(text, index, &dict);
    return t ? std::optional(toHover(*t)) : std::nullopt;
}

bool contains(const QString &word)
{
    return TermIndex::contains(word);
}

std::pair<QString, QList<WorkTermForms>> candidateTerms(const QString &text)
{
    const CEDict &dict = CEDict::shared();
    // The index gets the dictionary only once it is loaded, and null before that.
    const auto [sent, candidates] = TermIndex::candidateTerms(text, dict.loaded() ? &dict : nullptr);
    QList<WorkTermForms> forms;
    forms.reserve(candidates.size());
    for (const TermIndex::Candidate &c : candidates)
        forms.append({c.official, c.forms});
    return {sent, forms};
}

QString applyOfficialTerms(const QString &translation, const QList<WorkTermForms> &forms)
{
    // The reverse of the conversion in candidateTerms: the forms it returned go back to the index
    // in the same order.
    QList<TermIndex::Candidate> candidates;
    candidates.reserve(forms.size());
    for (const WorkTermForms &f : forms)
        candidates.append({f.official, f.forms});
    return TermIndex::applyOfficialTerms(translation, candidates);
}

} // namespace WorkContextTerms
