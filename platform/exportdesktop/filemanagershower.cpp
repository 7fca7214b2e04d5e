/*
 * Sends one asynchronous D-Bus call per request and lets its reply, error or timeout decide
 * whether the fallback opens the folder. Requests share no state, so several may be under way at
 * once.
 */
#include "filemanagershower.h"

#include "urlopener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QUrl>

namespace {
// A file manager that does not answer within this time is taken as absent.
constexpr int kCallTimeoutMs = 5000;
} // namespace

FileManagerShower::FileManagerShower(std::shared_ptr<UrlOpener> fallback, QObject *parent)
    : QObject(parent), m_fallback(std::move(fallback))
{
}

void FileManagerShower::showItem(const QString &path)
{
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // A folder is opened itself, not shown among its parent's items.
    const bool folder = info.isDir();
    // Both methods take a list of URIs and a startup id, so only the method name differs.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"),
        folder ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(absolute).toString()} << QString();
    // Worked out now for the later reply: /home/a/x.csv gives /home/a, while the folder
    // /home/a/out gives itself.
    const QString opened = folder ? absolute : info.absolutePath();
    // The watcher is a child of this object: if the shower is destroyed first, neither the
    // fallback nor done follows.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call, kCallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, opened](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const bool shown = !w->isError();
        if (!shown && m_fallback)
            m_fallback->open(QUrl::fromLocalFile(opened));
        emit done(shown);
    });
}
