#pragma once

#include <QString>

// The names of the months and of the days of the week in a language, as its
// locale writes them in full ("March", "Monday"; "mars", "lundi"; "марта",
// "понедельник"): words a sentence uses for dates, whatever town or verb
// shares their spelling. Any thread.
namespace CalendarNames {

// Whether `word`, case aside, names a month or a day of the week in `lang`
// ("en", "fr", "pl" or "ru"); false in any other language.
bool isMonthOrDay(const QString &word, const QString &lang);

} // namespace CalendarNames
