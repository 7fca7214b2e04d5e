#pragma once

#include <QString>

// The `orlyn` command that starts this program (app/launcher.cpp), found
// beside the program as installed. What a login entry should run: the
// command users know, not the program's place in libexec.
namespace LauncherPath {

// Its absolute path, or empty when this program runs without one beside it
// (copied elsewhere, a test's own build).
QString beside();

} // namespace LauncherPath
