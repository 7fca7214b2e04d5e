#include "workcontextterms.h"

#include "termindex.h"

namespace {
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

} // namespace WorkContextTerms
