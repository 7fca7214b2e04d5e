#include "loginwish.h"

#include "loginitem.h"
#include "settings.h"
#include "userdefaults.h"

namespace {

const QString kWanted = QStringLiteral("loginWanted");
// The program wrote the entry once: its absence since is the user's doing.
const QString kWritten = QStringLiteral("loginWritten");

// Stores only a change: a start that changes nothing writes nothing.
void store(UserDefaults &defaults, const QString &key, bool value)
{
    if (!defaults.contains(key) || defaults.boolean(key) != value)
        defaults.setBool(key, value);
}

} // namespace

void LoginWish::settle(LoginItem &item, UserDefaults &defaults)
{
    switch (item.state()) {
    case LoginItem::State::Off:
        store(defaults, kWanted, false);
        store(defaults, kWritten, true);
        return;
    case LoginItem::State::On:
        store(defaults, kWritten, true);
        return;
    case LoginItem::State::Missing:
        if (defaults.boolean(kWritten)) {
            store(defaults, kWanted, false);
            return;
        }
        if (Settings::storedBoolOrTrue(kWanted, defaults) && item.enable())
            store(defaults, kWritten, true); // a failure is tried again at the next launch
        return;
    }
}
