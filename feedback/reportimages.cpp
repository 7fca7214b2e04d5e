/*
 * Loads the pictures attached to a report and picks the local files out of a drop.
 */
#include "reportimages.h"

#include <QFileInfo>
#include <QImageReader>

namespace ReportImages {

QImage load(const QString &path)
{
    // The size is checked on disk, before any of the file is decoded.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes)
        return {};
    QImageReader reader(path);
    // Applies the orientation stored in the file, so photos taken sideways come out upright.
    reader.setAutoTransform(true);
    // The allocation limit (QImageReader::allocationLimit) is Qt's, left as is.
    const QImage image = reader.read();
    return image;
}

QStringList droppedFiles(const QList<QUrl> &urls)
{
    QStringList files;
    for (qsizetype i = 0; i < urls.size() && i < kMax; ++i)
        if (urls[i].isLocalFile())
            files << urls[i].toLocalFile();
    return files;
}

} // namespace ReportImages
