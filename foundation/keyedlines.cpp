#include "keyedlines.h"

#include "datafiles.h"

#include <algorithm>
#include <limits>

namespace {

// The buffer through which a file is read once.
constexpr qint64 kStretch = qint64(1) << 20;

} // namespace

bool KeyedLines::load(const QString &path, KeyOf keyOf)
{
    m_keyOf = keyOf;
    auto file = std::make_unique<QFile>(path);
    if (path.isEmpty() || !file->open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file->size();
    if (size <= 0 || size >= qint64(std::numeric_limits<quint32>::max()))
        return false;
    const bool map = DataFiles::replacedWhole(path);
    QByteArray bytes;
    if (!map)
        bytes.reserve(size);
    std::vector<quint32> lines;
    bool sorted = true;
    QByteArray previous;
    QByteArray rest;
    qint64 at = 0; // where `rest` begins in the file
    for (;;) {
        const QByteArray read = file->read(kStretch);
        const bool last = read.isEmpty();
        QByteArray stretch = rest + read;
        const qsizetype cut = last ? stretch.size() : stretch.lastIndexOf('\n') + 1;
        rest = stretch.sliced(cut);
        stretch.truncate(cut);
        if (!QByteArrayView(stretch).isValidUtf8())
            return false;
        for (qsizetype from = 0; from < stretch.size();) {
            qsizetype end = stretch.indexOf('\n', from);
            if (end < 0)
                end = stretch.size();
            if (const std::optional<QByteArrayView> key = keyOf(QByteArrayView(stretch).sliced(from, end - from))) {
                lines.push_back(quint32(at + from));
                if (sorted && *key < QByteArrayView(previous))
                    sorted = false;
                previous = key->toByteArray();
            }
            from = end + 1;
        }
        if (!map)
            bytes += stretch;
        at += stretch.size();
        if (last)
            break;
    }
    if (at != size)
        return false;
    if (map) {
        const uchar *mapped = file->map(0, size);
        if (!mapped)
            return false;
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);
        m_file = std::move(file);
    }
    m_bytes = std::move(bytes);
    // The data steps write their lines in their keys' order; another file
    // is sorted here.
    if (!sorted)
        std::stable_sort(lines.begin(), lines.end(), [this](quint32 a, quint32 b) { return keyAt(a) < keyAt(b); });
    lines.shrink_to_fit();
    m_lines = std::move(lines);
    return true;
}

QByteArrayView KeyedLines::lineAt(quint32 start) const
{
    const QByteArrayView rest = QByteArrayView(m_bytes).sliced(start);
    const qsizetype end = rest.indexOf('\n');
    return end < 0 ? rest : rest.first(end);
}

QByteArrayView KeyedLines::keyAt(quint32 start) const
{
    return m_keyOf(lineAt(start)).value_or(QByteArrayView());
}

std::optional<QByteArrayView> KeyedLines::last(QByteArrayView key) const
{
    const auto after = std::upper_bound(m_lines.cbegin(), m_lines.cend(), key,
                                        [this](QByteArrayView k, quint32 line) { return k < keyAt(line); });
    if (after == m_lines.cbegin() || keyAt(*std::prev(after)) != key)
        return std::nullopt;
    return lineAt(*std::prev(after));
}
