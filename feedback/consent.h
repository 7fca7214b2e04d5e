#pragma once

class UserDefaults;

// The user's answer to "may Orlyn send anonymous weekly figures?", kept in
// the user defaults as "consent.stats" (absent: never asked) and mirrored in
// "anonStats", the switch the weekly report reads.
namespace Consent {

enum class State { Refused = 0, Accepted = 1, NotAsked = 2 };

// NotAsked unless "consent.stats" holds a boolean.
State state(const UserDefaults &defaults);
// Writes the answer under "consent.stats", then under "anonStats".
void set(UserDefaults &defaults, bool yes);
// The statistics switch: on unless "anonStats" holds a boolean false.
bool statsSwitchOn(const UserDefaults &defaults);

} // namespace Consent
