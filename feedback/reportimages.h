#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QUrl>

// Images the user attaches to a report: read from local files only, at most
// 20 MB each, decoded under Qt's allocation limit so that a crafted file
// cannot make the program claim gigabytes.
namespace ReportImages {

inline constexpr int kMax = 3;
inline constexpr qint64 kMaxFileBytes = 20 * 1024 * 1024;

// The image in the file, or a null image when it is too large, not an
// image, or cannot be read. Any thread.
QImage load(const QString &path);
// The local files among dropped items, the first `kMax` items only (items
// that are not local files still take their place, as the drop gave them).
QStringList droppedFiles(const QList<QUrl> &urls);

} // namespace ReportImages
