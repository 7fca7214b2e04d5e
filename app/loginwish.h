#pragma once

class LoginItem;
class UserDefaults;

// Starting at login, as the user last said: the entry is written once, when
// it is missing and wanted ("loginWanted", true unless stored false). After
// that the entry is the user's: switched off in the desktop's settings, or
// removed after it was written, it means "not wanted", and it is never
// written over.
namespace LoginWish {
void settle(LoginItem &item, UserDefaults &defaults);
} // namespace LoginWish
