#include "durablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The files aside carry this mark, so that the start-up clean-up can never
// take a file of the user's for one of them.
const QString kAsideMark = QStringLiteral(".orlyn-save-");

DurableFile::Layer &layer()
{
    static DurableFile::Layer l = DurableFile::realLayer();
    return l;
}

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

// Writes all of `bytes`, or says why not. A short write is tried again: on a
// full disk the next try reports ENOSPC.
bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = layer().write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

// The aside's name begins with the target's, cut (between characters) so that
// the whole name fits the file system's limit of 255 bytes: a target with a
// long name stays writable.
constexpr int kRandomChars = 7;
QString asidePrefix(const QString &target)
{
    const int room = 255 - int(kAsideMark.size()) - kRandomChars;
    QString prefix = target;
    while (QFile::encodeName(prefix).size() > room) {
        prefix.chop(1);
        if (!prefix.isEmpty() && prefix.back().isHighSurrogate())
            prefix.chop(1);
    }
    return prefix + kAsideMark;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiAlnum(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

} // namespace

DurableFile::Layer DurableFile::realLayer()
{
    return {[](int fd, const void *data, size_t size) { return ::write(fd, data, size); },
            [](int fd) { return ::fsync(fd); }, [](int fd) { return ::fdatasync(fd); },
            [](const char *from, const char *to) { return ::rename(from, to); },
            [](int fd, void *data, size_t size) { return ::read(fd, data, size); }};
}

void DurableFile::setLayer(const Layer *l)
{
    layer() = l ? *l : realLayer();
}

bool DurableFile::syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = layer().fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool DurableFile::read(const QString &path, QByteArray *bytes, QString *error)
{
    bytes->clear();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fail(error, lastError());
    char block[65536];
    for (;;) {
        // A layer made before reads went through it has none: the real call.
        const ssize_t n = layer().read ? layer().read(fd, block, sizeof block) : ::read(fd, block, sizeof block);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const QString reason = lastError();
            ::close(fd);
            bytes->clear();
            return fail(error, reason);
        }
        if (n == 0)
            break;
        bytes->append(block, n);
    }
    ::close(fd);
    return true;
}

bool DurableFile::write(const QString &given, const QByteArray &bytes, QString *error)
{
    // A link keeps pointing where it did: its target is rewritten.
    const QFileInfo linked(given);
    const QString path = linked.isSymLink() ? linked.symLinkTarget() : given;
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    QDir().mkpath(folder);

    // A file of our own beside the target, created exclusively under a name
    // nobody else uses.
    QString aside;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        aside = folder + u'/' + asidePrefix(info.fileName())
                + QString::number(QRandomGenerator::global()->generate(), 36).rightJustified(kRandomChars, u'0');
        fd = ::open(QFile::encodeName(aside).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
        return fail(error, lastError());
    const QByteArray asideName = QFile::encodeName(aside);
    auto giveUp = [&](const QString &reason) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(asideName.constData());
        return fail(error, reason);
    };

    // The new file keeps the old one's permissions.
    struct stat old{};
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    // Every write and the sync are checked before the rename: a full disk
    // shows as a failed write or a failed sync, never as a short file that
    // replaces a whole one.
    if (!writeAll(fd, bytes) || layer().fsync(fd) != 0)
        return giveUp(lastError());
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return giveUp(lastError());
    if (layer().rename(asideName.constData(), QFile::encodeName(path).constData()) != 0)
        return giveUp(lastError());
    if (!syncFolder(folder))
        return fail(error, lastError());
    return true;
}

bool DurableFile::append(const QString &path, const QByteArray &bytes, QString *error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return fail(error, lastError());
    auto giveUp = [&](off_t restore) {
        const QString reason = lastError();
        // Take back a partial line so that the next append does not glue
        // itself to it.
        if (restore >= 0 && ::ftruncate(fd, restore) == 0)
            layer().fdatasync(fd);
        ::close(fd);
        return fail(error, reason);
    };
    struct stat st{};
    if (::fstat(fd, &st) != 0)
        return giveUp(-1);
    const off_t size = st.st_size;
    QByteArray out;
    if (size > 0) {
        // A line left unfinished (a crash in the middle of an earlier append)
        // is closed first.
        char last = '\n';
        if (::pread(fd, &last, 1, size - 1) != 1)
            return giveUp(-1);
        if (last != '\n')
            out += '\n';
    }
    out += bytes;
    if (!writeAll(fd, out) || layer().fdatasync(fd) != 0)
        return giveUp(size);
    if (::close(fd) != 0)
        return fail(error, lastError());
    return true;
}

bool DurableFile::isLeftoverOf(const QString &fileName, const QString &target)
{
    if (const QString ours = asidePrefix(target); fileName.startsWith(ours) && fileName.size() > ours.size()) {
        const QString rest = fileName.mid(ours.size());
        return std::all_of(rest.begin(), rest.end(), isAsciiAlnum);
    }
    if (!fileName.startsWith(target) || fileName.size() <= target.size())
        return false;
    const QString tail = fileName.mid(target.size());
    // Earlier versions wrote through QSaveFile, whose file aside is the
    // target's name, a dot and six random letters. A name of the user's such
    // as "mots.json.backup" must never match: the random part is taken as
    // such only when it mixes cases past its first letter.
    if (tail.size() != 7 || tail.at(0) != u'.')
        return false;
    const QString rest = tail.mid(1);
    if (!std::all_of(rest.begin(), rest.end(), isAsciiLetter))
        return false;
    const QString inner = rest.mid(1);
    const bool upper = std::any_of(inner.begin(), inner.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
    const bool lower = std::any_of(rest.begin(), rest.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
    return upper && lower;
}

bool DurableFile::isLeftover(const QString &fileName)
{
    const qsizetype mark = fileName.lastIndexOf(kAsideMark);
    return mark > 0 && isLeftoverOf(fileName, fileName.left(mark));
}

int DurableFile::removeLeftovers(const QString &path)
{
    const QFileInfo info(path);
    const QString target = info.fileName();
    QDir dir = info.absoluteDir();
    int removed = 0;
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        if (!isLeftoverOf(name, target))
            continue;
        // Only regular files: a link or a folder under such a name is not ours.
        const QFileInfo candidate(dir.filePath(name));
        if (candidate.isSymLink() || !candidate.isFile())
            continue;
        if (QFile::remove(candidate.filePath()))
            ++removed;
    }
    return removed;
}
