#pragma once

#include "datamapping.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A data file of UTF-8 lines looked up by a key each line begins with
// (lexicons, the gazetteer): the file's bytes and where each of its lines
// begins, sorted by key, a few bytes a line where a table of strings costs
// several times the file. Mapped where `DataMapping` allows it, so that only
// the pages a lookup reads stay in memory, and answering nothing once the
// file shrank under the mapping; read whole otherwise. Either way the file
// is gone through by a buffer of whole lines (a second time when a mapped
// file's lines are to be sorted), never through the mapping. A line that is
// not UTF-8 is left out and told of (`DataDamage`), the others kept; a file
// that does not end in a line feed is told of too. Not thread-safe: its
// owner locks.
class KeyedLines
{
public:
    // A line's key; a line it gives no key is left out.
    using KeyOf = std::optional<QByteArrayView> (*)(QByteArrayView line);

    // Indexes the file at `path`; false, and nothing held, when it is
    // missing, unreadable, empty (told of) or changed while it was read. A file in
    // the order of its keys' bytes is taken as it is, another one sorted
    // (file order among equal keys).
    bool load(const QString &path, KeyOf keyOf);

    // The last line of `key` (a later line replaces an earlier one), without
    // its line feed; none when no line has it.
    std::optional<QByteArrayView> last(QByteArrayView key) const;
    // Calls `fn` once for each key, in the order of its bytes, with its last
    // line (without its line feed).
    void forEachLast(const std::function<void(QByteArrayView key, QByteArrayView line)> &fn) const;
    // The lines with a key.
    size_t count() const { return m_lines.size(); }
    bool isMapped() const { return m_mapping != nullptr; }

private:
    QByteArrayView lineAt(quint32 start) const;
    QByteArrayView keyAt(quint32 start) const;

    KeyOf m_keyOf = nullptr;
    // The file's mapping, when mapped; it ends after `m_bytes`.
    std::unique_ptr<DataMapping> m_mapping;
    QByteArray m_bytes;
    std::vector<quint32> m_lines;
};
