#pragma once

#include <QString>

class LoginItem;
class UserDefaults;

// The settings window's "start at login" switch: writes or removes the
// desktop's autostart entry and remembers the wish ("loginWanted") as the
// desktop really has it.
namespace LaunchAtLogin {

struct Outcome
{
    bool on;     // what the switch shows now
    QString why; // empty on success, else what went wrong, for the user
};

Outcome set(LoginItem &item, UserDefaults &defaults, bool wanted);

} // namespace LaunchAtLogin
