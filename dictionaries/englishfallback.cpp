#include "englishfallback.h"

namespace EnglishFallback {

QString marked(const QString &englishGloss)
{
    const QString g = englishGloss.trimmed();
    return g.isEmpty() ? g : g + QStringLiteral(" (en)");
}

QStringList marked(const QStringList &englishGlosses)
{
    QStringList out;
    for (const QString &g : englishGlosses)
        if (!g.trimmed().isEmpty())
            out << marked(g);
    return out;
}

} // namespace EnglishFallback
