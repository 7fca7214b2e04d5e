/*
 * Collects lists of plugs by group and reports them in one line as sorted "group.plug" names.
 * Noting a group again replaces its earlier list.
 */
#include "openplugs.h"

#include <QMap>

namespace {
QMap<QString, QStringList> &groups()
{
    static QMap<QString, QStringList> noted;
    return noted;
}
}

void OpenPlugs::note(const QString &group, const QStringList &plugs)
{
    groups().insert(group, plugs);
}

QStringList OpenPlugs::all()
{
    QStringList out;
    for (auto it = groups().cbegin(); it != groups().cend(); ++it)
        for (const QString &plug : it.value())
            out << it.key() + QLatin1Char('.') + plug;
    out.sort();
    return out;
}

QString OpenPlugs::line()
{
    return QStringLiteral("Orlyn: open plug points: ") + all().join(QLatin1Char(' '));
}
