#include "settingsheader.h"

#include "appinfo.h"
#include "loc.h"

QString SettingsHeader::appName()
{
    if (Loc::lang() == u"zh")
        return Loc::isTraditional() ? QStringLiteral("Orlyn詞典") : QStringLiteral("Orlyn词典");
    return QStringLiteral("Orlyn");
}

QString SettingsHeader::versionLine()
{
    return Loc::t(QStringLiteral("Version")) + u' ' + AppInfo::version();
}
