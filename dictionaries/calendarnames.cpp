#include "calendarnames.h"

#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringList>

namespace {

// Every full month and day name of a locale, lower case: the names used in
// a date and those standing alone (Russian "марта" and "март").
QSet<QString> calendarNamesOf(const QLocale &locale)
{
    QSet<QString> names;
    for (int month = 1; month <= 12; ++month)
        for (const QString &name : {locale.monthName(month), locale.standaloneMonthName(month)})
            names.insert(name.toLower());
    for (int day = 1; day <= 7; ++day)
        for (const QString &name : {locale.dayName(day), locale.standaloneDayName(day)})
            names.insert(name.toLower());
    names.remove(QString());
    return names;
}

} // namespace

bool CalendarNames::isMonthOrDay(const QString &word, const QString &lang)
{
    // Built once for the languages read in Latin or Cyrillic letters; the
    // tables are only read afterwards.
    static const QHash<QString, QSet<QString>> byLanguage = [] {
        QHash<QString, QSet<QString>> t;
        for (const char *code : {"en", "fr", "pl", "ru"})
            t.insert(QString::fromLatin1(code), calendarNamesOf(QLocale(QString::fromLatin1(code))));
        return t;
    }();
    const auto names = byLanguage.constFind(lang);
    return names != byLanguage.cend() && names->contains(word.trimmed().toLower());
}
