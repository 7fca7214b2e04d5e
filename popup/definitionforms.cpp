/*
 * Picks which form of a definition to show and builds the numbered rows for the direct and short
 * forms. The model's switches and what the content holds decide the form; rows are numbered from 1
 * in the order shown.
 */
#include "definitionforms.h"

#include "sensematching.h"

#include <QHash>

namespace DefinitionForms {

Form choose(const Content &content, const TranslationModel &model)
{
    // The order is the priority. Asking for the original skips only the direct form, while asking
    // for everything skips the short one too and leaves the rich form or the senses.
    if (!model.direct().isEmpty() && !model.showOriginalDef() && !model.showAll())
        return Form::Direct;
    if (!content.essentials.isEmpty() && !model.showAll())
        return Form::Short;
    if (content.hasRich)
        return Form::Rich;
    if (content.hasDef)
        return Form::Senses;
    return Form::Nothing;
}

QList<Row> numbered(const QStringList &texts)
{
    QList<Row> rows;
    for (int i = 0; i < texts.size(); ++i)
        rows.append({i + 1, texts.at(i)});
    return rows;
}

QList<Row> directRows(const TranslationModel &model)
{
    return numbered(model.direct());
}

QList<Row> shortRows(const TranslationModel &model, const QStringList &essentials)
{
    const int n = int(essentials.size());
    // Translations pair with the essentials by index, so they are used only when the counts match.
    const bool translated = model.defTrans().size() == n && !model.showOriginalDef();
    const std::optional<int> first = SenseMatching::senseInContext(model, essentials, model.defTrans());
    QList<int> order;
    // The sense that fits the context goes first and the rest keep their order: with three
    // essentials and first = 2 the order is 2, 0, 1, numbered 1, 2, 3. An index out of range is
    // ignored.
    if (first && *first >= 0 && *first < n)
        order.append(*first);
    for (int i = 0; i < n; ++i)
        if (!order.contains(i))
            order.append(i);
    QList<Row> rows;
    for (int pos = 0; pos < order.size(); ++pos) {
        const int i = order.at(pos);
        rows.append({pos + 1, translated ? model.defTrans().at(i) : essentials.at(i)});
    }
    return rows;
}

bool showsOriginalLink(const Content &content)
{
    return content.hasDictionaryDefinition();
}

bool showsShortVersionLink(const Content &content)
{
    return !content.essentials.isEmpty();
}

QString languageLabelKey(const QString &lang)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("zh"), QStringLiteral("Chinois")},  {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("Anglais")},
        {QStringLiteral("th"), QStringLiteral("Thaï")},     {QStringLiteral("ja"), QStringLiteral("Japonais")},
        {QStringLiteral("ru"), QStringLiteral("Russe")},    {QStringLiteral("pl"), QStringLiteral("Polonais")},
    };
    // A code not in the table comes back unchanged: "de" gives "de".
    return labels.value(lang, lang);
}

}
