/*
 * Turns the POSIX locale variables into an ordered list of language tags without duplicates.
 */
#include "preferredlanguages.h"

#include <QRegularExpression>

QString EnvironmentLanguages::tagFromPosix(const QString &posix)
{
    QString s = posix.trimmed();
    QString modifier;
    // The modifier comes last, so it is cut off first: "sr_RS.UTF-8@latin" leaves "sr_RS.UTF-8",
    // then "sr_RS".
    if (const qsizetype at = s.indexOf(u'@'); at >= 0) {
        modifier = s.mid(at + 1);
        s.truncate(at);
    }
    if (const qsizetype dot = s.indexOf(u'.'); dot >= 0)
        s.truncate(dot);
    if (s.isEmpty() || s == u"C" || s == u"POSIX")
        return {};
    static const QRegularExpression shape(QStringLiteral("^([A-Za-z]{2,3})(?:_([A-Za-z]{2}|[0-9]{3}))?$"));
    const auto m = shape.match(s);
    if (!m.hasMatch())
        return {};
    QString tag = m.captured(1).toLower();
    // The script goes in before the region, as the tag order requires; other modifiers, such as
    // "euro", are ignored.
    if (modifier == u"latin")
        tag += QStringLiteral("-Latn");
    else if (modifier == u"cyrillic")
        tag += QStringLiteral("-Cyrl");
    if (!m.captured(2).isEmpty())
        tag += u'-' + m.captured(2).toUpper();
    return tag;
}

EnvironmentLanguages::EnvironmentLanguages() : m_langs(fromEnvironment()) {}

QStringList EnvironmentLanguages::fromEnvironment()
{
    QStringList out;
    auto add = [&out](const QString &posix) {
        const QString tag = tagFromPosix(posix);
        if (!tag.isEmpty() && !out.contains(tag))
            out << tag;
    };
    const QString lcAll = qEnvironmentVariable("LC_ALL");
    const QString lcMessages = qEnvironmentVariable("LC_MESSAGES");
    const QString lang = qEnvironmentVariable("LANG");
    // The first variable that is not empty wins, even if its value then gives no tag.
    const QString effective = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // GNU gettext honours LANGUAGE only when the locale is not C.
    if (!tagFromPosix(effective).isEmpty())
        for (const QString &l : qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts))
            add(l);
    // Added after LANGUAGE, as the last choice: LANGUAGE "fr:en" with only LANG "fr_FR.UTF-8"
    // gives fr, en, fr-FR.
    add(effective);
    return out;
}
