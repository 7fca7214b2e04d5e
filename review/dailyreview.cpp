/*
 * Reminds the user of waiting cards with a toast, at most once per day key. `check` passes through
 * the setting, the stored day and then the count, and schedules `reminderText` only if all three
 * allow it.
 */
#include "dailyreview.h"

#include "daykey.h"
#include "loc.h"
#include "platform.h"
#include "settings.h"

void DailyReview::check(const std::function<qint64()> &todayCount)
{
    if (!Settings::shared().dailyReview.get())
        return;
    const Platform &p = Platform::get();
    const QString today = DayKey::today();
    if (p.defaults->string(QStringLiteral("dailyReviewShown")) == today)
        return;
    const qint64 count = todayCount ? todayCount() : 0;
    // Returning before the day is stored leaves a later check free to remind the same day.
    if (count <= 0)
        return;
    // Storing the day before the delay keeps a second check during those four seconds from
    // scheduling another toast.
    p.defaults->setString(QStringLiteral("dailyReviewShown"), today);
    p.clock->after(kDelayMs, [count] { reminderText(count); });
}

void DailyReview::reminderText(qint64 count)
{
    // One sentence takes the singular, as the review's own count line does.
    const QString line = count == 1
                             ? Loc::tf(QStringLiteral("%d mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera"),
                                       {count})
                             : Loc::tf(QStringLiteral("%d mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera"),
                                       {count});
    const QString text = QStringLiteral("🔁 ") + line;
    Platform::get().toasts->show(text, kToastSeconds);
}
