/*
 * Orders translation candidates by sorting their positions into three groups on word class and
 * joining the groups; lead first fits the class list to the candidates, so that each position is
 * valid in both.
 */
#include "classorder.h"

namespace ClassOrder {

bool isContentClass(const QString &wordClass)
{
    static const QStringList content{QStringLiteral("noun"), QStringLiteral("verb"), QStringLiteral("adjective"),
                                     QStringLiteral("adverb")};
    return content.contains(wordClass);
}

QList<qsizetype> order(const QStringList &classes, const QString &wanted)
{
    // Classes "noun", "", "verb" with "verb" wanted give own 2, unknown 1, other 0, hence the
    // order 2, 1, 0.
    QList<qsizetype> own, unknown, other;
    const bool any = !isContentClass(wanted);
    for (qsizetype i = 0; i < classes.size(); ++i) {
        if (any || classes[i] == wanted)
            own << i;
        else if (classes[i].isEmpty())
            unknown << i;
        else
            other << i;
    }
    if (own.isEmpty() && unknown.isEmpty())
        return {};
    return own + unknown + other;
}

QStringList lead(const QStringList &candidates, const QStringList &classes, const QString &wanted)
{
    QStringList padded = classes.mid(0, candidates.size());
    while (padded.size() < candidates.size())
        padded << QString();
    QStringList out;
    for (const qsizetype i : order(padded, wanted))
        out << candidates[i];
    return out;
}

} // namespace ClassOrder
