#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <sys/types.h>

// Whole-file rewrites that survive a crash, a power cut or a full disk: the
// bytes go to a file aside in the same folder, every write is checked, the
// file is synced, takes the file's name, and the folder itself is synced so
// the new name is on disk too. Readers see either the old file or the new
// one, never a mix, and a failure of any step leaves the old file in place.
namespace DurableFile {
// Creates the folder when missing. False when anything failed; the old file
// is then untouched. `error` receives the reason.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Appends to an existing file and syncs it. Never creates the file. The
// appended bytes start on a line of their own when the file's last line was
// left unfinished; a failed append takes back what it wrote.
bool append(const QString &path, const QByteArray &bytes, QString *error = nullptr);
bool syncFolder(const QString &folder);
// Reads the whole file. False when it cannot be opened or a read fails;
// `error` receives the reason.
bool read(const QString &path, QByteArray *bytes, QString *error = nullptr);

// Files aside of `path` left by a program stopped in the middle of a write
// (its own, and those of earlier versions that wrote through QSaveFile).
// Removes them; returns how many were removed.
int removeLeftovers(const QString &path);
// True when `fileName` is such a leftover of the file named `target`.
bool isLeftoverOf(const QString &fileName, const QString &target);
// True when `fileName` is a file aside of this writer's own, whatever its
// target: for folders of many files (a cache) walked once.
bool isLeftover(const QString &fileName);

// The system calls the writer (and the reader) goes through. Tests replace
// them to observe the syncs or to fail a step; `nullptr` puts the real ones back. Not
// thread-safe: set before any writer runs.
struct Layer
{
    std::function<ssize_t(int fd, const void *data, size_t size)> write;
    std::function<int(int fd)> fsync;
    std::function<int(int fd)> fdatasync;
    std::function<int(const char *from, const char *to)> rename;
    std::function<ssize_t(int fd, void *data, size_t size)> read;
};
Layer realLayer();
void setLayer(const Layer *layer);
} // namespace DurableFile
