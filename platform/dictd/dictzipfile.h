#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// Random access to the text of a dictd database: a dictzip file (gzip whose
// header lists independently inflatable chunks) or a plain .dict file. Only
// the chunks covering the asked range are read and inflated.
class DictzipFile
{
public:
    explicit DictzipFile(const QString &path);

    // Reads the header; false when the file is missing or is not a dictzip
    // (or plain) dictionary text.
    bool open();
    // The bytes [offset, offset + length) of the uncompressed text; none
    // when the range lies outside it or the data is damaged.
    std::optional<QByteArray> read(qint64 offset, qint64 length) const;

    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_compressed = false;
    qint64 m_chunkLength = 0;
    QList<qint64> m_chunkStarts; // file offset of each compressed chunk, plus the end
};
