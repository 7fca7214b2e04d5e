#pragma once

#include <QString>

// The texts of the settings window's header.
namespace SettingsHeader {

// "Orlyn", and with a Chinese interface the name Chinese readers know it by,
// in the interface's script.
QString appName();
// "Version" and the program's version ("Version " alone when the build has none).
QString versionLine();

} // namespace SettingsHeader
