#include "languagepages.h"

#include "loc.h"
#include "settings.h"

QList<LanguagePages::Language> LanguagePages::table(const Settings &s)
{
    return {
        {QStringLiteral("zh"), QStringLiteral("中文"), s.zhMode.get()},
        {QStringLiteral("fr"), Loc::t(QStringLiteral("Français")), s.frMode.get()},
        {QStringLiteral("en"), Loc::t(QStringLiteral("Anglais")), s.enMode.get()},
        {QStringLiteral("th"), Loc::t(QStringLiteral("Thaï")), s.thMode.get()},
        {QStringLiteral("ja"), QStringLiteral("日本語"), s.jaMode.get()},
        {QStringLiteral("ru"), QStringLiteral("Русский"), s.ruMode.get()},
        {QStringLiteral("pl"), QStringLiteral("Polski"), s.plMode.get()},
    };
}

QList<LanguagePages::Language> LanguagePages::shown(const QList<Language> &table)
{
    QList<Language> on;
    for (const Language &l : table)
        if (l.mode != 2)
            on << l;
    return on.isEmpty() ? table : on;
}

QString LanguagePages::effective(const QString &chosen, const QList<Language> &shown)
{
    if (chosen == kMore)
        return chosen;
    for (const Language &l : shown)
        if (l.code == chosen)
            return chosen;
    return shown.isEmpty() ? QStringLiteral("zh") : shown.constFirst().code;
}

QList<LanguagePages::Segment> LanguagePages::segments(const QList<Language> &shown)
{
    QList<Segment> out;
    for (const Language &l : shown)
        out << Segment{l.code, l.label};
    out << Segment{kMore, Loc::t(QStringLiteral("Plus de dictionnaires"))};
    return out;
}

QString LanguagePages::pageFor(const QString &selection)
{
    static const QStringList own{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("th"),
                                 QStringLiteral("ja"), QStringLiteral("ru"), QStringLiteral("pl"), kMore};
    return own.contains(selection) ? selection : QStringLiteral("zh");
}
