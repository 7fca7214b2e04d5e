/*
 * Builds the set of services the program uses on a Linux desktop. makeLinuxPlatform() works out
 * the directories first, since the path of the defaults file is derived from them, and then
 * creates each service. The system's name is read from an os-release file through small helpers
 * that strip quotes and fall back step by step.
 */
#include "linuxplatform.h"

#include "dbusaccessibilitystatus.h"
#include "notificationtoastsink.h"
#include "qthttpclient.h"
#include "systemclock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {
// With the variable set to "/data/cfg" this gives "/data/cfg"; unset, empty or relative, it gives
// the fallback under the home directory.
QString xdgDir(const char *var, const QString &fallbackUnderHome)
{
    const QString v = qEnvironmentVariable(var);
    // The XDG rules ignore relative paths.
    if (!v.isEmpty() && QDir::isAbsolutePath(v))
        return v;
    return QDir::homePath() + u'/' + fallbackUnderHome;
}

QString unquote(QString v)
{
    v = v.trimmed();
    // Only a matching pair is removed. The size test keeps a lone quote, which is both front and
    // back, from counting as a pair.
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}
}

QString osVersionFromOsRelease(const QString &path)
{
    QFile f(path);
    QString pretty, name, version;
    if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        for (const QByteArray &raw : f.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw);
            const qsizetype eq = line.indexOf(u'=');
            // Skips lines without "=" and lines with nothing before it. Only the first "=" splits,
            // so the value may hold more of them.
            if (eq <= 0)
                continue;
            const QString key = line.left(eq).trimmed();
            const QString value = unquote(line.mid(eq + 1));
            if (key == u"PRETTY_NAME")
                pretty = value;
            else if (key == u"NAME")
                name = value;
            else if (key == u"VERSION")
                version = value;
        }
    }
    // An unreadable file leaves all three strings empty and so ends at "Linux". NAME "Foo" with
    // VERSION "5" gives "Foo 5".
    if (!pretty.isEmpty())
        return pretty;
    if (!name.isEmpty())
        return version.isEmpty() ? name : name + u' ' + version;
    return QStringLiteral("Linux");
}

Platform makeLinuxPlatform(JsonUserDefaults::UnreadableFileHandler onUnreadableDefaults,
                           std::shared_ptr<AlertSink> alerts,
                           JsonUserDefaults::UnopenableFileHandler onUnopenableDefaults,
                           JsonUserDefaults::UnwritableFileHandler onUnwritableDefaults)
{
    Platform p;
    p.homeDir = QDir::homePath();
    p.configDir = xdgDir("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/Orlyn");
    p.dataDir = xdgDir("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/Orlyn");
    // Only stores the path and the handlers; the file itself is read at the first access.
    p.defaults = std::make_shared<JsonUserDefaults>(p.configDir + QStringLiteral("/defaults.json"),
                                                    std::move(onUnreadableDefaults),
                                                    std::move(onUnopenableDefaults),
                                                    std::move(onUnwritableDefaults));
    p.clock = std::make_shared<SystemClock>();
    p.toasts = std::make_shared<NotificationToastSink>();
    p.alerts = std::move(alerts);
    p.languages = std::make_shared<EnvironmentLanguages>();
    p.http = std::make_shared<QtHttpClient>();
    // The login item comes from the program, which has the durable writer.
    p.accessibility = std::make_shared<DBusAccessibilityStatus>();
    p.osVersion = osVersionFromOsRelease();
    return p;
}
