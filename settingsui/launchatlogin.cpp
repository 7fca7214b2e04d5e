#include "launchatlogin.h"

#include "loc.h"
#include "loginitem.h"
#include "userdefaults.h"

LaunchAtLogin::Outcome LaunchAtLogin::set(LoginItem &item, UserDefaults &defaults, bool wanted)
{
    const QString key = QStringLiteral("loginWanted");
    defaults.setBool(key, wanted);
    if (wanted ? item.enable() : item.disable())
        return {wanted, {}};
    // The switch and the stored wish follow what the desktop really has.
    const bool on = item.isEnabled();
    defaults.setBool(key, on);
    return {on, QStringLiteral("⚠️ ")
                    + Loc::t(QStringLiteral("Le démarrage automatique n'a pas pu être changé : le dossier "
                                            "~/.config/autostart n'est pas modifiable."))};
}
