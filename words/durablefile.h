#pragma once

#include <QByteArray>
#include <QString>

// Whole-file rewrites that survive a crash or a power cut: the bytes go to a
// file aside in the same folder, are flushed and synced, take the file's
// name, and the folder itself is synced so the new name is on disk too.
// Readers see either the old file or the new one, never a mix.
namespace DurableFile {
// Creates the folder when missing. False when anything failed; the old file
// is then untouched. `error` receives the reason.
bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
// Appends to an existing file and syncs it. Never creates or truncates.
bool append(const QString &path, const QByteArray &bytes, QString *error = nullptr);
bool syncFolder(const QString &folder);
} // namespace DurableFile
