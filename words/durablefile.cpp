/*
 * Writes files with explicit syncs, so success is reported only after the system has confirmed
 * them. write() replaces a whole file and then calls syncFolder() for its new name; append() adds
 * to a file in place.
 */
#include "durablefile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

bool DurableFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool DurableFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    // QSaveFile writes beside the target, syncs it to disk on commit and
    // renames it over the target; a failed write leaves the target as it was.
    QSaveFile out(path);
    // The order matters: flush() hands Qt's buffer to the system, fsync() puts it on disk, and
    // only then may commit() rename.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()
        || ::fsync(out.handle()) != 0 || !out.commit()) {
        if (error)
            *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!syncFolder(folder)) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

bool DurableFile::append(const QString &path, const QByteArray &bytes, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    auto fail = [error](int fd) {
        // The reason is read before close(), which can change errno.
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    };
    if (fd < 0)
        return fail(fd);
    qsizetype done = 0;
    // One call may take only part of the bytes: of 100 it may write 60, and the next round sends
    // the other 40.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(fd);
        }
        done += n;
    }
    if (::fdatasync(fd) != 0)
        return fail(fd);
    // The descriptor is not closed twice: -1 makes fail() skip its own close.
    return ::close(fd) == 0 || fail(-1);
}
