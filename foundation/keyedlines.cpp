#include "keyedlines.h"

#include "datafiles.h"

#include <algorithm>
#include <limits>

namespace {

// The buffer through which a file is read.
constexpr qint64 kStretch = qint64(1) << 20;

// Reads the file from its start by stretches of whole lines and hands each
// stretch to `take` with where it begins in the file; false when a stretch is
// not UTF-8 (`take` has then not seen it) or the file was not read up to
// `size`.
template<typename Take>
bool readStretches(QFile &file, qint64 size, Take take)
{
    if (!file.seek(0))
        return false;
    QByteArray rest;
    qint64 at = 0; // where `rest` begins in the file
    for (;;) {
        const QByteArray read = file.read(kStretch);
        const bool last = read.isEmpty();
        QByteArray stretch = rest + read;
        const qsizetype cut = last ? stretch.size() : stretch.lastIndexOf('\n') + 1;
        rest = stretch.sliced(cut);
        stretch.truncate(cut);
        if (!QByteArrayView(stretch).isValidUtf8())
            return false;
        take(stretch, at);
        at += stretch.size();
        if (last)
            break;
    }
    return at == size;
}

// Calls `fn` with each line of `stretch` (without its line feed) and its
// offset in the stretch.
template<typename Fn>
void forEachLine(const QByteArray &stretch, Fn fn)
{
    for (qsizetype from = 0; from < stretch.size();) {
        qsizetype end = stretch.indexOf('\n', from);
        if (end < 0)
            end = stretch.size();
        fn(QByteArrayView(stretch).sliced(from, end - from), from);
        from = end + 1;
    }
}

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
    const bool read = readStretches(*file, size, [&](const QByteArray &stretch, qint64 at) {
        forEachLine(stretch, [&](QByteArrayView line, qsizetype from) {
            if (const std::optional<QByteArrayView> key = keyOf(line)) {
                lines.push_back(quint32(at + from));
                if (sorted && *key < QByteArrayView(previous))
                    sorted = false;
                previous = key->toByteArray();
            }
        });
        if (!map)
            bytes += stretch;
    });
    if (!read)
        return false;
    if (!sorted && map) {
        // Sorted on keys read once more through the buffer: sorting through
        // the mapping would bring every page of the file into memory.
        std::vector<std::pair<QByteArray, quint32>> keyed;
        keyed.reserve(lines.size());
        const bool again = readStretches(*file, size, [&](const QByteArray &stretch, qint64 at) {
            forEachLine(stretch, [&](QByteArrayView line, qsizetype from) {
                if (const std::optional<QByteArrayView> key = keyOf(line))
                    keyed.emplace_back(key->toByteArray(), quint32(at + from));
            });
        });
        if (!again || keyed.size() != lines.size())
            return false; // the file changed while it was read
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto &a, const auto &b) { return QByteArrayView(a.first) < QByteArrayView(b.first); });
        for (size_t i = 0; i < keyed.size(); ++i)
            lines[i] = keyed[i].second;
        sorted = true;
    }
    if (map) {
        const uchar *mapped = file->map(0, size);
        if (!mapped)
            return false;
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), size);
        m_file = std::move(file);
    }
    m_bytes = std::move(bytes);
    // The data steps write their lines in their keys' order; another file
    // read into memory is sorted here.
    if (!sorted)
        std::stable_sort(lines.begin(), lines.end(), [this](quint32 a, quint32 b) { return keyAt(a) < keyAt(b); });
    lines.shrink_to_fit();
    m_lines = std::move(lines);
    return true;
}

void KeyedLines::forEachLast(const std::function<void(QByteArrayView key, QByteArrayView line)> &fn) const
{
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const QByteArrayView key = keyAt(m_lines[i]);
        if (i + 1 < m_lines.size() && keyAt(m_lines[i + 1]) == key)
            continue; // a later line replaces it
        fn(key, lineAt(m_lines[i]));
    }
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
