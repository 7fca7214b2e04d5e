/*
 * Answers with the version and build number compiled in as macros.
 */
#include "appinfo.h"

namespace AppInfo {

QString version()
{
    return QStringLiteral(ORLYN_VERSION);
}

qint64 build()
{
    return ORLYN_BUILD;
}

}
