#pragma once

#include "guardedmapping.h"

#include <QByteArrayView>
#include <QString>
#include <atomic>

class QFile;

// The one way a data file is mapped. Only from a folder whose files are
// replaced whole (`DataFiles::replacedWhole`): elsewhere a file rewritten in
// place would change under the lookups, and its owner reads it into memory
// instead. Always guarded (`GuardedMapping`): a file that shrinks under the
// mapping (a copy over it, a full disk) costs its answers, logged once, not
// the program.
class DataMapping
{
public:
    // Maps the first `size` bytes of the open `file` when its folder allows
    // it; false, and nothing mapped, otherwise.
    bool map(QFile &file, qint64 size);
    bool isMapped() const { return m_mapping.data() != nullptr; }
    QByteArrayView bytes() const { return QByteArrayView(m_mapping.data(), m_mapping.size()); }
    // Whether what was read from the mapping is the file's: false once the
    // file lost bytes under it, which then read as zeros. Logged the first
    // time it is seen.
    bool intact() const;

private:
    GuardedMapping m_mapping;
    QString m_path;
    mutable std::atomic<bool> m_told{false};
};
