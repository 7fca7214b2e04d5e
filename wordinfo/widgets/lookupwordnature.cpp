#include "lookupwordnature.h"

LookupWordNature::LookupWordNature(NatureSources sources) : m_sources(std::move(sources)) {}

WordNature::Answer LookupWordNature::detect(const HoverResult &result) const
{
    NatureInfo::Nature n;
    if (result.isChinese()) {
        QStringList glosses;
        for (const Entry &e : result.entries)
            glosses << e.defs;
        n = NatureInfo::detect(result.text, result.context, QStringLiteral("zh"), m_sources, {}, glosses);
    } else {
        QString definition;
        if (result.def)
            definition = result.def->header + u'\n' + result.def->senses.join(u'\n');
        else if (result.html)
            definition = *result.html;
        n = NatureInfo::detect(result.text, result.context, result.lang, m_sources, definition);
    }
    return {n.nature, n.detail};
}
