/*
 * Works out the interface language from the stored choice or the system's preferred languages, and
 * builds the texts and dates shown in it. currentInterface() is the root: lang(), isTraditional()
 * and t() each call it anew, and the locale, the definition language and the date formats follow
 * from them. t() hands its result to translate(), which looks the French text up in the tables and
 * falls back step by step to the French itself. format() then fills in the arguments, so
 * translations must keep the placeholders of their French text.
 */
#include "loc.h"

#include "appinfo.h"
#include "hantcache.h"
#include "loctable.h"
#include "platform.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QTimeZone>
#include <QRegularExpression>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <memory>

namespace {

// `traditional` is true only together with the language "zh". Both come from one read, so a change
// of the setting in between cannot pair one choice's language with the other's script.
struct Interface
{
    QString lang;
    bool traditional;
};

// The interface language and script from one read of the stored choice.
Interface currentInterface()
{
    QString ui = Platform::get().defaults->string(QStringLiteral("uiLang"));
    // A null string means that nothing is stored, which counts as "auto".
    if (ui.isNull())
        ui = QStringLiteral("auto");
    if (ui == u"zh-Hant")
        return {QStringLiteral("zh"), true};
    // An explicit "zh" ends here as Simplified, whatever the system's languages say.
    if (ui != u"auto")
        return {ui, false};

    const QStringList prefs = Platform::get().languages->languages();
    if (prefs.isEmpty())
        return {QStringLiteral("fr"), false};
    const QString &first = prefs.first();
    bool traditional = false;
    // Prefixes are compared, so "zh-Hant-HK" counts as Traditional, while "zh-CN" leaves the flag
    // false.
    for (const char *p : {"zh-Hant", "zh-TW", "zh-HK", "zh-MO"})
        traditional = traditional || first.startsWith(QLatin1String(p));
    // "fr-CA" gives "fr". English is not in the list because it shares the final return with
    // languages that have no interface: "en-GB" and "de-DE" both give "en".
    for (const char *code : {"zh", "fr", "th", "ru", "pl"})
        if (first.startsWith(QLatin1String(code)))
            return {QString::fromLatin1(code), traditional};
    return {QStringLiteral("en"), false};
}

} // namespace

QString Loc::lang()
{
    return currentInterface().lang;
}

bool Loc::isTraditional()
{
    return currentInterface().traditional;
}

QString Loc::contentLang(const QString &code)
{
    if (code == u"zh")
        return isTraditional() ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
    return code;
}

const QStringList &Loc::extraLangs()
{
    static const QStringList l{QStringLiteral("th"), QStringLiteral("ru"), QStringLiteral("pl")};
    return l;
}

QString Loc::baseLang()
{
    const QString l = lang();
    return extraLangs().contains(l) ? QStringLiteral("en") : l;
}

// French and any unknown stored code share the last return. The result names a locale for both ICU
// and QLocale.
QString Loc::localeId()
{
    const QString l = lang();
    if (l == u"zh")
        return isTraditional() ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
    if (l == u"en") return QStringLiteral("en_US");
    if (l == u"th") return QStringLiteral("th_TH");
    if (l == u"ru") return QStringLiteral("ru_RU");
    if (l == u"pl") return QStringLiteral("pl_PL");
    return QStringLiteral("fr_FR");
}

QString Loc::languageName()
{
    const QString l = lang();
    if (l == u"en") return QStringLiteral("anglais");
    if (l == u"zh")
        return isTraditional() ? QStringLiteral("chinois traditionnel (Taïwan)") : QStringLiteral("chinois simplifié");
    if (l == u"th") return QStringLiteral("thaï");
    if (l == u"ru") return QStringLiteral("russe");
    if (l == u"pl") return QStringLiteral("polonais");
    return QStringLiteral("français");
}

// "orig" gives no language and "auto", also used when nothing is stored, gives the interface
// language with its script, such as "zh-Hant". Any other stored value is returned unchanged.
std::optional<QString> Loc::definitionLang(const QString &code)
{
    QString v = Platform::get().defaults->string(QStringLiteral("defLang.") + code);
    if (v.isNull())
        v = QStringLiteral("auto");
    if (v == u"orig")
        return std::nullopt;
    if (v == u"auto") {
        const QString l = lang();
        return l == u"zh" ? contentLang(l) : l;
    }
    return v;
}

QString Loc::t(const QString &french)
{
    // Holds functions, not tables, so a translation file is read only when translate() first needs
    // that language.
    static const Tables tables{&LocTable::en, &LocTable::zhHans, &LocTable::zhHant,
                               &LocTable::th, &LocTable::ru,     &LocTable::pl};
    const Interface ui = currentInterface();
    return translate(french, ui.lang, ui.lang == u"zh" && ui.traditional, tables);
}

QString Loc::t(const QString &french, const QString &context)
{
    // A text the context does not hold is translated as everywhere else.
    const QString key = LocTable::contextKey(context, french);
    // translate() returns a text it cannot find unchanged, so getting the key back means that the
    // context has no entry. Without the second lookup the raw key, separator included, would be
    // shown.
    const QString text = t(key);
    return text == key ? t(french) : text;
}

// Traditional Chinese tries its own table, then the Simplified one converted, then French. Thai,
// Russian and Polish try their own table, then English, then French. A French or unknown interface
// gets the text as it is.
QString Loc::translate(const QString &french, const QString &l, bool traditional, const Tables &tables)
{
    auto find = [&french](const QHash<QString, QString> &table) -> std::optional<QString> {
        const auto it = table.constFind(french);
        if (it == table.cend())
            return std::nullopt;
        return it.value();
    };
    if (l == u"en")
        return find(tables.en()).value_or(french);
    if (l == u"zh") {
        if (traditional) {
            if (auto hant = find(tables.zhHant()))
                return *hant;
            if (auto hans = find(tables.zhHans()))
                return HantCache::convert(*hans);
            return french;
        }
        return find(tables.zhHans()).value_or(french);
    }
    const auto own = l == u"th" ? tables.th : l == u"ru" ? tables.ru : l == u"pl" ? tables.pl : nullptr;
    if (own) {
        if (auto text = find(own()))
            return *text;
        return find(tables.en()).value_or(french);
    }
    return french;
}

// One pass over the text, so a "%" inside an inserted argument is never taken for a placeholder.
// "%d / %@ %%" with (3, "x") gives "3 / x %", and "%2$@ %1$@" with ("a", "b") gives "b a".
QString Loc::format(const QString &text, const QVariantList &args)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:(\\d+)\\$)?([@d%])"));
    QString out;
    out.reserve(text.size() + 16);
    qsizetype last = 0;
    int next = 0;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QChar kind = m.captured(2).at(0);
        if (kind == u'%') {
            out += u'%';
            continue;
        }
        // Only unnumbered placeholders advance `next`; numbered ones count from 1, the list from
        // 0.
        const int index = m.captured(1).isEmpty() ? next++ : m.captured(1).toInt() - 1;
        // value() returns an invalid variant for an index out of range, so a missing argument
        // shows as nothing for "%@" and as 0 for "%d".
        const QVariant arg = args.value(index);
        out += kind == u'd' ? QString::number(arg.toLongLong()) : arg.toString();
    }
    out += QStringView(text).mid(last);
    return out;
}

QString Loc::appVersion()
{
    const QString v = AppInfo::version();
    return v.isEmpty() ? QStringLiteral("?") : v;
}

// Adds the modification date of the executable to the version. Each step that can fail returns the
// line without the date, so the version is shown in any case.
QString Loc::versionLine()
{
    QString line = QStringLiteral("Orlyn ") + appVersion();
    // Qt knows the program's path only once an application object exists.
    const QString exe = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    if (exe.isEmpty())
        return line;
    const QFileInfo info(exe);
    const QDateTime modified = info.exists() ? info.lastModified() : QDateTime();
    if (!modified.isValid())
        return line;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(localeId().toLatin1().constData());
    std::unique_ptr<icu::DateFormat> fmt(
        icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale));
    if (!fmt)
        return line;
    icu::UnicodeString formatted;
    // A UDate counts milliseconds since 1970 in UTC, as toMSecsSinceEpoch() does.
    fmt->format(static_cast<UDate>(modified.toMSecsSinceEpoch()), formatted, status);
    if (U_FAILURE(status))
        return line;
    // Both sides hold UTF-16. The length is passed because ICU's buffer need not end in a null,
    // and QString makes its own copy before `formatted` goes away.
    const QString date = QString(reinterpret_cast<const QChar *>(formatted.getBuffer()), formatted.length());
    return line + QStringLiteral(" · ") + t(QStringLiteral("installée le")) + u' ' + date;
}

QString Loc::date(const QDate &day, const char *skeleton)
{
    if (!day.isValid())
        return {};
    // The locale's own pattern for these fields: one fixed order would write
    // "周一 14 12月" in Chinese. Thai would count years in the Buddhist era.
    const QByteArray id = localeId().toLatin1() + "@calendar=gregorian;numbers=latn";
    const icu::Locale locale(id.constData());
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !patterns)
        return QLocale(localeId()).toString(day, QLocale::ShortFormat);
    const icu::UnicodeString pattern = patterns->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    // ICU calls do nothing once `status` holds an error, so this one test covers both the pattern
    // and the formatter.
    if (U_FAILURE(status))
        return QLocale(localeId()).toString(day, QLocale::ShortFormat);
    // The day at noon in UTC, read in UTC: no time zone moves it to another day.
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString out;
    format.format(static_cast<UDate>(QDateTime(day, QTime(12, 0), Qt::UTC).toMSecsSinceEpoch()), out);
    return QString(reinterpret_cast<const QChar *>(out.getBuffer()), out.length());
}
