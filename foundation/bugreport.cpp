/*
 * Writes a problem report and hands it to the mail program. The body is the user's message, then
 * the system block, then the log if one is given; compose() turns it into a mail link and falls
 * back on the clipboard. The one piece of shared state is the callback naming the application in
 * front, guarded by a mutex.
 */
#include "bugreport.h"

#include "appinfo.h"
#include "debuglog.h"
#include "loc.h"
#include "platform.h"

#include <QMutex>
#include <QTextBoundaryFinder>

namespace {

QMutex g_mutex;
std::function<QString()> g_frontmost;

QString frontmostAppName()
{
    // The callback is copied under the lock and called after its release: one that called
    // setFrontmostAppName() would otherwise deadlock on this non-recursive mutex.
    std::function<QString()> f;
    {
        QMutexLocker lock(&g_mutex);
        f = g_frontmost;
    }
    const QString name = f ? f() : QString();
    return name.isEmpty() ? QStringLiteral("?") : name;
}

} // namespace

QString BugReport::address()
{
    return QStringLiteral("support@orlyn.app");
}

void BugReport::setFrontmostAppName(std::function<QString()> name)
{
    QMutexLocker lock(&g_mutex);
    g_frontmost = std::move(name);
}

QString BugReport::subject()
{
    return QStringLiteral("Orlyn ") + QString::number(AppInfo::build()) + QStringLiteral(" — ")
           + Loc::t(QStringLiteral("rapport d'erreur"));
}

QString BugReport::systemInfo()
{
    const Platform &p = Platform::get();
    const QString firstLanguage = p.languages ? p.languages->languages().value(0) : QString();
    return QStringList{
        QStringLiteral("—"),
        Loc::versionLine(),
        p.osVersion,
        QStringLiteral("Langue de l'app : ") + Loc::lang() + QStringLiteral(" · Système : ")
            + (firstLanguage.isEmpty() ? QStringLiteral("?") : firstLanguage),
        QStringLiteral("App au premier plan : ") + frontmostAppName(),
    }.join(u'\n');
}

QString BugReport::body(const QString &message, bool includeLog)
{
    // The log is read only when it is wanted; nullopt leaves out its heading too.
    return body(message, includeLog ? std::optional(DebugLog::recent(DebugLog::kRecentDefaultSeconds)) : std::nullopt);
}

QString BugReport::body(const QString &message, const std::optional<QString> &log)
{
    QString text = message + QStringLiteral("\n\n") + systemInfo();
    if (log)
        text += QStringLiteral("\n\n— ") + Loc::t(QStringLiteral("Journal des 3 dernières minutes"))
                + QStringLiteral(" —\n") + *log;
    return text;
}

QString BugReport::firstCharacters(const QString &text, int count)
{
    // Walks user-visible characters, not UTF-16 units. For "e" plus a combining accent, then "ab",
    // a count of 2 meets boundaries 2 and 3 and keeps three units. Running out of boundaries means
    // the text is short enough and returns whole.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int n = 0; n < count; ++n) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            return text;
        end = next;
    }
    return text.left(end);
}

QUrl BugReport::mailLink(const QString &subject, const QString &body)
{
    // Mail links write line breaks as CRLF; everything but the unreserved
    // characters is encoded, so "&", "=", "+" and "#" stay part of the text.
    auto encode = [](QString text) {
        // CRLF is reduced to LF first; otherwise an existing CRLF would become CR CR LF.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
        return QString::fromLatin1(QUrl::toPercentEncoding(text));
    };
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(address());
    // The cut comes before the encoding, so no percent sequence is split, and the finished link
    // can be much longer than the limit.
    url.setQuery(QStringLiteral("subject=") + encode(subject) + QStringLiteral("&body=")
                     + encode(firstCharacters(body, kLinkBodyCharacters)),
                 QUrl::StrictMode);
    return url;
}

void BugReport::compose(const QString &message, bool includeLog)
{
    compose(message, includeLog ? std::optional(DebugLog::recent(DebugLog::kRecentDefaultSeconds)) : std::nullopt);
}

void BugReport::compose(const QString &message, const std::optional<QString> &log)
{
    const Platform &p = Platform::get();
    const QString text = body(message, log);
    const QUrl link = mailLink(subject(), text);
    const bool opened = link.isValid() && p.urls && p.urls->open(link);
    // Cutting only drops the end, so equal sizes prove that nothing was lost.
    const bool whole = firstCharacters(text, kLinkBodyCharacters).size() == text.size();
    if ((!opened || !whole) && p.clipboard)
        p.clipboard->setText(text);
}
