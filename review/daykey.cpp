/*
 * Turns dates and moments into day keys; a moment goes to local time first, so near midnight its
 * key can differ from its UTC date.
 */
#include "daykey.h"

#include "platform.h"

#include <QLocale>

QString DayKey::of(const QDate &day)
{
    return QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd"));
}

QString DayKey::of(const QDateTime &moment)
{
    return of(localDay(moment));
}

QDate DayKey::localDay(const QDateTime &moment)
{
    return moment.toLocalTime().date();
}

QString DayKey::today()
{
    return of(Platform::get().clock->now());
}
