#include "datasafety.h"

#include "debuglog.h"
#include "loc.h"
#include "platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <mutex>

namespace {

// A copy set aside earlier in the same minute is never replaced: the
// counter grows until the name is free. Bounded so that a folder we cannot
// list does not loop forever.
constexpr int kMaxCounter = 1000;

// Notices never cover one another: each waits the notice delay, and then
// until the one before it has had its time on screen. The same notice raised
// twice before it shows (two stores of one file failing together) shows once.
// Kept per clock: a clock replaced (a test's next platform) starts afresh.
// A store may be read first on any thread: the queue has its lock.
struct NoticeQueue
{
    std::weak_ptr<Clock> clock;
    QDateTime nextFree;
    QList<std::pair<QString, QString>> waiting;
};

std::mutex &queueLock()
{
    static std::mutex lock;
    return lock;
}

NoticeQueue &queueFor(const std::shared_ptr<Clock> &clock)
{
    static NoticeQueue queue;
    if (queue.clock.lock() != clock)
        queue = {clock, {}, {}};
    return queue;
}

// The text is built when the notice shows, not now: the caller may be the
// preference store loading itself, which the interface language is read from.
void notify(const QString &key, const QString &name)
{
    const Platform &p = Platform::get();
    std::lock_guard lock(queueLock());
    NoticeQueue &queue = queueFor(p.clock);
    const std::pair<QString, QString> notice{key, name};
    if (queue.waiting.contains(notice))
        return;
    const QDateTime now = p.clock->now();
    QDateTime at = now.addMSecs(DataSafety::kNoticeDelayMs);
    if (queue.nextFree.isValid() && queue.nextFree > at)
        at = queue.nextFree;
    queue.nextFree = at.addMSecs(qint64(DataSafety::kNoticeSeconds * 1000));
    queue.waiting.append(notice);
    p.clock->after(now.msecsTo(at), [notice] {
        {
            std::lock_guard lock(queueLock());
            queueFor(Platform::get().clock).waiting.removeOne(notice);
        }
        Platform::get().toasts->show(QStringLiteral("⚠️ ") + Loc::t(notice.first) + u' ' + notice.second,
                                     DataSafety::kNoticeSeconds);
    });
}

} // namespace

QString DataSafety::asideName(const QString &fileName, const QDateTime &when, int counter)
{
    // The extension follows the last dot; a leading dot marks a hidden file,
    // not an extension (".orlyn" -> ".orlyn.broken-….", not ".broken-….orlyn").
    const QString name = QFileInfo(fileName).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot + 1) : QString();
    QString stamp = when.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
    if (counter > 1)
        stamp += u'-' + QString::number(counter);
    return base + QStringLiteral(".broken-") + stamp + u'.' + ext;
}

bool DataSafety::keepBrokenCopy(const QString &path)
{
    const QFileInfo info(path);
    const QDateTime when = Platform::get().clock->now();
    QString aside;
    bool moved = false;
    QString error;
    for (int counter = 1; counter <= kMaxCounter && !moved; ++counter) {
        aside = asideName(info.fileName(), when, counter);
        const QString target = info.dir().filePath(aside);
        if (QFileInfo::exists(target))
            continue;
        QFile f(path);
        moved = f.rename(target);
        if (!moved) {
            error = f.errorString();
            break;
        }
    }

    if (moved) {
        DebugLog::log(QStringLiteral("fichier illisible mis de côté : ") + aside);
        notify(QStringLiteral("Un fichier de données était illisible ; une copie a été gardée :"), aside);
    } else {
        DebugLog::log(QStringLiteral("fichier illisible, impossible de le mettre de côté : ") + info.fileName()
                      + (error.isEmpty() ? QString() : QStringLiteral(" (") + error + u')'));
        notify(QStringLiteral(
                   "Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :"),
               info.fileName());
    }
    return moved;
}

void DataSafety::reportUnopenable(const QString &path, const QString &error)
{
    const QString name = QFileInfo(path).fileName();
    DebugLog::log(QStringLiteral("fichier impossible à ouvrir, laissé en place : ") + name
                  + (error.isEmpty() ? QString() : QStringLiteral(" (") + error + u')'));
    notify(QStringLiteral("Un fichier de données est illisible et n'a pas pu être mis de côté ; il ne sera pas modifié :"),
           name);
}

void DataSafety::reportUnwritable(const QString &key, const QString &error)
{
    // Shown a little later: the change that failed to save usually has a
    // toast of its own ("kept") that would cover this one.
    notify(key, error);
}

void DataSafety::reportUnwritableSettings(const QString &path, const QString &error)
{
    DebugLog::log(QStringLiteral("réglages : écriture impossible de ") + QFileInfo(path).fileName()
                  + QStringLiteral(" (") + error + u')');
    notify(QStringLiteral("Les réglages ne peuvent pas être enregistrés ; ils restent en mémoire et seront "
                          "enregistrés dès que possible :"),
           error);
}
