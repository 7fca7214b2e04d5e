#pragma once

#include <QDateTime>

class UserDefaults;

// When the welcome opens and when the user is invited to the tips guide.
// The welcome opens at the first run and at every later start while the
// desktop's accessibility is off; the guide is offered at most three times,
// 2 days after the welcome and then a week apart, until the user opens it.
namespace OnboardingSchedule {

inline constexpr qint64 kFirstInviteAfterS = 2 * 24 * 3600;
inline constexpr qint64 kNextInviteAfterS = 7 * 24 * 3600;
inline constexpr int kMaxInvites = 3;

// Whether the welcome opens at this start; the first run writes its flags
// ("welcome181", "welcome.date") once. The shortcuts' introduction keeps its
// own flag, set once the list was shown.
bool welcomeDue(UserDefaults &defaults, const QDateTime &now, bool trusted);
// Whether an invitation is due now (the program switched on); when it is,
// it counts as shown ("tipsInvite.count", "tipsInvite.last").
bool takeTipsInvitation(UserDefaults &defaults, const QDateTime &now, bool enabled);

} // namespace OnboardingSchedule
