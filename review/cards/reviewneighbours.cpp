/*
 * Labels a theme, with a generic label when the hook is unset or returns nothing.
 */
#include "reviewneighbours.h"

#include "loc.h"

QString ReviewNeighbours::labelOfTheme(const QString &id) const
{
    if (themeLabel) {
        const QString label = themeLabel(id);
        if (!label.isEmpty())
            return label;
    }
    return QStringLiteral("🔖 ") + Loc::t(QStringLiteral("Autre"));
}
