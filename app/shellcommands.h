#pragma once

#include "inputids.h"
#include "statusmenumodel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class AppDelegate;
struct ShellHooks;

// One command of the program as the tray menu, the global hot keys and the
// shortcuts list all offer it: its menu action, its hot key and the key it
// has out of the box, its title in the shortcuts list and what it does.
struct ShellCommand
{
    // Its name among the open plug points ("command.savePassage").
    const char *name;
    MenuAction action; // MenuAction::None: no menu entry
    std::optional<HotKey> hotKey;
    QString letter; // the hot key's letter out of the box; the on/off switch's comes from the settings
    QString title;     // French, shown through Loc::t in the shortcuts list; empty: not listed there
    bool menuHint = false; // the menu entry names the hot key beside its title
    bool whileOff = false; // the hot key acts while reading is off too
    // Whether something does it now (the hook behind it is filled).
    bool (*handled)(const ShellHooks &hooks) = nullptr;
    void (*run)(AppDelegate &delegate) = nullptr;
};

namespace ShellCommands {

// Every command, the hot keys first in the shortcuts list's order.
const QList<ShellCommand> &all();
const ShellCommand *forAction(MenuAction action);
const ShellCommand *forHotKey(HotKey id);
// The names of the commands nothing does yet.
QStringList unhandled(const ShellHooks &hooks);

} // namespace ShellCommands
