#include "keyedlines.h"

#include "datadamage.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// The buffer through which a file is read.
constexpr qint64 kStretch = qint64(1) << 20;

// Reads the file from its start by stretches of whole lines and hands each
// stretch to `take` with where it begins in the file; false when the file
// was not read up to `size`. With `held`, the file is read into it whole and
// each stretch is a part of it; else through a buffer that keeps the line
// begun at the end of a read for the next one. Only the bytes of each read
// are searched for a line feed, so that a long line costs what its length
// does.
template<typename Take>
bool readStretches(QFile &file, qint64 size, QByteArray *held, Take take)
{
    if (!file.seek(0))
        return false;
    QByteArray own;
    QByteArray &buffer = held ? *held : own;
    buffer.clear();
    if (held)
        buffer.reserve(size + kStretch); // no read grows it while the file keeps its size
    qint64 at = 0;       // where the bytes not yet handed on begin in the file
    qsizetype begin = 0; // and in `buffer`
    for (;;) {
        const qsizetype kept = buffer.size();
        if (buffer.capacity() < kept + kStretch)
            buffer.reserve(std::max<qsizetype>(2 * buffer.capacity(), kept + kStretch));
        buffer.resize(kept + kStretch);
        const qint64 got = file.read(buffer.data() + kept, kStretch);
        if (got < 0)
            return false;
        buffer.resize(kept + got);
        const bool last = got == 0;
        const qsizetype lastLineFeed = QByteArrayView(buffer).sliced(kept).lastIndexOf('\n');
        const qsizetype cut = last ? buffer.size() : (lastLineFeed < 0 ? begin : kept + lastLineFeed + 1);
        if (cut > begin) {
            take(QByteArrayView(buffer).sliced(begin, cut - begin), at);
            at += cut - begin;
            begin = cut;
        }
        if (!held && begin > 0) {
            buffer.remove(0, begin);
            begin = 0;
        }
        if (last)
            break;
    }
    return at == size;
}

// What `forEachLine` met that it tells of.
struct LeftOut
{
    qsizetype notUtf8 = 0;
    bool noFinalLineFeed = false; // the file may be cut short
};

// Calls `fn` with each UTF-8 line of `stretch` (without its line feed) and
// its offset in the stretch; counts the others in `out`. A stretch ends at a
// line feed but the file's last one: a line without one is the file's last.
template<typename Fn>
void forEachLine(QByteArrayView stretch, LeftOut &out, Fn fn)
{
    const bool allValid = stretch.isValidUtf8();
    for (qsizetype from = 0; from < stretch.size();) {
        qsizetype end = stretch.indexOf('\n', from);
        if (end < 0) {
            end = stretch.size();
            out.noFinalLineFeed = true;
        }
        const QByteArrayView line = stretch.sliced(from, end - from);
        if (allValid || line.isValidUtf8())
            fn(line, from);
        else
            ++out.notUtf8;
        from = end + 1;
    }
}

} // namespace

bool KeyedLines::load(const QString &path, KeyOf keyOf)
{
    m_keyOf = keyOf;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        DataDamage::report(path, QStringLiteral("fichier vide"));
    if (size <= 0 || size >= qint64(std::numeric_limits<quint32>::max()))
        return false;
    auto mapping = std::make_unique<DataMapping>();
    const bool map = mapping->map(file, size);
    QByteArray bytes;
    std::vector<quint32> lines;
    bool sorted = true;
    QByteArray previous;
    LeftOut bad;
    const bool read = readStretches(file, size, map ? nullptr : &bytes, [&](QByteArrayView stretch, qint64 at) {
        forEachLine(stretch, bad, [&](QByteArrayView line, qsizetype from) {
            if (const std::optional<QByteArrayView> key = keyOf(line)) {
                lines.push_back(quint32(at + from));
                if (sorted && *key < QByteArrayView(previous))
                    sorted = false;
                previous = key->toByteArray();
            }
        });
    });
    if (!read)
        return false;
    DataDamage::reportLines(path, bad.notUtf8, bad.noFinalLineFeed);
    if (!sorted && map) {
        // Sorted on keys read once more through the buffer: sorting through
        // the mapping would bring every page of the file into memory.
        std::vector<std::pair<QByteArray, quint32>> keyed;
        keyed.reserve(lines.size());
        LeftOut badAgain;
        const bool again = readStretches(file, size, nullptr, [&](QByteArrayView stretch, qint64 at) {
            forEachLine(stretch, badAgain, [&](QByteArrayView line, qsizetype from) {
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
        bytes = QByteArray::fromRawData(mapping->bytes().data(), size);
        m_mapping = std::move(mapping);
    } else {
        m_mapping.reset();
    }
    m_bytes = std::move(bytes);
    // The data steps write their lines in their keys' order; another file
    // read into memory is sorted here, on keys found once: finding a key
    // at each comparison would go through a long line again each time.
    if (!sorted) {
        std::vector<std::pair<QByteArrayView, quint32>> keyed;
        keyed.reserve(lines.size());
        for (const quint32 start : lines)
            keyed.emplace_back(keyAt(start), start);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (size_t i = 0; i < keyed.size(); ++i)
            lines[i] = keyed[i].second;
    }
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
        const QByteArrayView line = lineAt(m_lines[i]);
        if (m_mapping && !m_mapping->intact())
            return;
        fn(key, line);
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
    // Finding the line feed has read the whole line: zeros read in the
    // place of a shrunk file's bytes show here, before anyone uses them.
    const QByteArrayView line = lineAt(*std::prev(after));
    if (m_mapping && !m_mapping->intact())
        return std::nullopt;
    return line;
}
