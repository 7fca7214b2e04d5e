#pragma once

#include <QString>

// What this build of the program is.
namespace AppInfo {
// The version shown to users ("0.1.0"); empty when the build set none.
QString version();
// The integer build number that remote configuration compares with its minimum.
qint64 build();
}
