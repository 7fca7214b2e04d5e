#include "lookupwordnature.h"

LookupWordNature::LookupWordNature(NatureSources sources) : m_sources(std::move(sources)) {}

WordNature::Answer LookupWordNature::detect(const HoverResult &result) const
{
    NatureInfo::Nature n;
    if (result.isChinese()) {
        n = NatureInfo::detectChinese(result.placed(), result.entries, m_sources);
    } else {
        QString definition;
        if (result.def)
            definition = result.def->header + u'\n' + result.def->senses.join(u'\n');
        else if (result.html)
            definition = *result.html;
        // The word as it stands in its sentence: "suis", not the entry "être"
        // shown for it; its neighbours are found around that form too, at
        // the place it was read.
        n = NatureInfo::detect(result.placed(), result.lang, m_sources, definition);
    }
    return {n.nature, n.detail, n.reading};
}
