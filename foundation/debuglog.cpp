#include "debuglog.h"

#include "platform.h"
#include "serialqueue.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <deque>

namespace {

struct Entry
{
    QDateTime time;
    QString message;
};

std::atomic<bool> g_fileEnabled{false};

// The list and the file are touched only on the queue. Neither is ever
// destroyed, so that a message logged during the process's end still finds
// them; the worker itself is stopped and joined at exit (see shutdown()),
// before the statics the file work relies on go away.
struct State
{
    std::deque<Entry> buffer;
    SerialQueue queue;
};

State &state()
{
    static State *s = [] {
        auto *created = new State;
        std::atexit([] { DebugLog::shutdown(); }); // in case the program did not
        return created;
    }();
    return *s;
}

SerialQueue &queue()
{
    return state().queue;
}

std::deque<Entry> &buffer() // on the queue only
{
    return state().buffer;
}

QDateTime now()
{
    return Platform::isInstalled() ? Platform::get().clock->now() : QDateTime::currentDateTime();
}

QString timeOfDay(const QDateTime &t)
{
    return t.toString(QStringLiteral("HH:mm:ss"));
}

void remember(const QDateTime &time, const QString &message)
{
    auto &b = buffer();
    b.push_back({time, message});
    while (b.size() > static_cast<size_t>(DebugLog::kCapacity))
        b.pop_front();
}

void append(const QString &path, const QByteArray &line)
{
    const QFileInfo info(path);
    if (info.exists() && info.size() > DebugLog::kMaxFileBytes)
        QFile::remove(path);
    QFile f(path);
    // The log can hold text read off the screen: only its owner may read it.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (f.exists()) {
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        if ((f.permissions() & ~(ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) != 0)
            f.setPermissions(ownerOnly);
    } else if (!QFileInfo(info.absolutePath()).isDir()
               || !f.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
        return; // the folder is never created here
    }
    f.write(line);
    f.close();
}

} // namespace

void DebugLog::log(const QString &message)
{
    // Stamped here, not on the queue: the entry keeps the time it was logged
    // even when the queue gets to it later.
    const QDateTime time = now();
    queue().async([time, message] { remember(time, message); });
    if (!g_fileEnabled.load(std::memory_order_relaxed))
        return;
    const QByteArray line = (timeOfDay(time) + QStringLiteral("  ") + message + u'\n').toUtf8();
    const QString path = filePath();
    queue().async([path, line] { append(path, line); });
}

QString DebugLog::recent(double seconds)
{
    const QDateTime limit = now().addMSecs(static_cast<qint64>(-seconds * 1000.0));
    QStringList lines;
    queue().sync([&] {
        for (const Entry &e : buffer())
            if (e.time >= limit)
                lines << timeOfDay(e.time) + QStringLiteral("  ") + e.message;
    });
    return lines.join(u'\n');
}

QString DebugLog::filePath()
{
    const QString home = Platform::isInstalled() ? Platform::get().homeDir : QDir::homePath();
    return home + QStringLiteral("/Applications/Orlyn/debug.log");
}

void DebugLog::setFileEnabled(bool on)
{
    g_fileEnabled.store(on, std::memory_order_relaxed);
}

bool DebugLog::fileEnabled()
{
    return g_fileEnabled.load(std::memory_order_relaxed);
}

void DebugLog::waitForQueue()
{
    queue().sync([] {});
}

void DebugLog::shutdown()
{
    queue().stop();
}

void DebugLog::clearForTesting()
{
    queue().sync([] { buffer().clear(); });
}
