/*
 * Writes the user's answer under two keys and reads each back strictly: a value that is not a
 * boolean means never asked for the consent, but on for the switch.
 */
#include "consent.h"

#include "userdefaults.h"

namespace Consent {

namespace {
const QString kConsentKey = QStringLiteral("consent.stats");
const QString kStatsKey = QStringLiteral("anonStats");
} // namespace

State state(const UserDefaults &defaults)
{
    const QVariant v = defaults.object(kConsentKey);
    if (UserDefaults::kindOf(v) != UserDefaults::Kind::Bool)
        return State::NotAsked;
    return v.toBool() ? State::Accepted : State::Refused;
}

void set(UserDefaults &defaults, bool yes)
{
    // Saying yes again also turns the switch back on.
    defaults.setBool(kConsentKey, yes);
    defaults.setBool(kStatsKey, yes);
}

bool statsSwitchOn(const UserDefaults &defaults)
{
    const QVariant v = defaults.object(kStatsKey);
    return UserDefaults::kindOf(v) != UserDefaults::Kind::Bool || v.toBool();
}

} // namespace Consent
