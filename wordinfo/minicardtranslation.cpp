/*
 * Chooses the languages a card's phrase is translated between, and filters the answer before
 * display.
 */
#include "minicardtranslation.h"

#include "loc.h"

std::optional<MiniCardTranslation::Pair> MiniCardTranslation::pair(const MiniCardData &data,
                                                                   const std::optional<QString> &definitionLang,
                                                                   const QString &interfaceLang)
{
    if (!data.phrase || data.word.isEmpty() || data.lang.isEmpty())
        return std::nullopt;
    const QString source = data.lang == u"zh" ? QStringLiteral("zh-Hans") : data.lang;
    // A definition language that is set but empty counts as unset, so the interface language takes
    // over.
    const QString target = definitionLang && !definitionLang->isEmpty() ? *definitionLang : interfaceLang;
    if (target.isEmpty() || source == target)
        return std::nullopt;
    // "zh-Hans" and "zh-Hant" differ as strings and pass the equality test above, so the prefixes
    // are compared too.
    if (source.startsWith(u"zh") && target.startsWith(u"zh"))
        return std::nullopt;
    return Pair{source, target};
}

std::optional<MiniCardTranslation::Pair> MiniCardTranslation::pair(const MiniCardData &data)
{
    return pair(data, Loc::definitionLang(data.lang), Loc::contentLang(Loc::lang()));
}

std::optional<QString> MiniCardTranslation::shown(const std::optional<QString> &answer)
{
    if (!answer)
        return std::nullopt;
    const QString text = answer->trimmed();
    // A prefix test, so the notice is dropped whatever text follows the arrow.
    if (text.isEmpty() || text.startsWith(QStringLiteral("⬇")))
        return std::nullopt;
    return text;
}
