#include "onboardingschedule.h"

#include "userdefaults.h"

bool OnboardingSchedule::welcomeDue(UserDefaults &d, const QDateTime &now, bool trusted)
{
    if (d.boolean(QStringLiteral("welcome181")))
        return !trusted;
    d.setBool(QStringLiteral("welcome181"), true);
    d.setReal(QStringLiteral("welcome.date"), now.toMSecsSinceEpoch() / 1000.0);
    return true;
}

bool OnboardingSchedule::takeTipsInvitation(UserDefaults &d, const QDateTime &now, bool enabled)
{
    if (!d.boolean(QStringLiteral("welcome181")) || d.boolean(QStringLiteral("tipsOpened")))
        return false;
    const qint64 count = d.integer(QStringLiteral("tipsInvite.count"));
    if (count >= kMaxInvites || !enabled)
        return false;
    const double welcome = d.real(QStringLiteral("welcome.date"));
    if (!(welcome > 0))
        return false;
    const double last = d.real(QStringLiteral("tipsInvite.last"));
    const double due = last > 0 ? last + kNextInviteAfterS : welcome + kFirstInviteAfterS;
    const double seconds = now.toMSecsSinceEpoch() / 1000.0;
    if (seconds < due)
        return false;
    d.setInteger(QStringLiteral("tipsInvite.count"), count + 1);
    d.setReal(QStringLiteral("tipsInvite.last"), seconds);
    return true;
}
