#pragma once

#include <QtGlobal>

// A file mapped read-only that a file shrinking under it cannot crash. Read
// past the file's new end, a mapping raises SIGBUS, which ends the program:
// one handler for the whole process puts zero pages in the place of a
// guarded mapping from the faulting page to its end, so that the read goes
// on and finds zeros, and marks the mapping damaged. Its owner asks
// `damaged()` once it has read an answer and drops that answer. The mapping
// costs what an unguarded one costs: only the pages read come into memory,
// and the zero pages put in their place are the kernel's shared one.
class GuardedMapping
{
public:
    GuardedMapping() = default;
    ~GuardedMapping();
    GuardedMapping(const GuardedMapping &) = delete;
    GuardedMapping &operator=(const GuardedMapping &) = delete;

    // Maps the first `size` bytes of the open file `fd`; false, and nothing
    // mapped, when it cannot be mapped or guarded.
    bool map(int fd, qint64 size);
    const char *data() const { return m_data; }
    qint64 size() const { return m_size; }
    // Whether bytes of the file went away under the mapping since it was
    // made: every read of them since has found zeros.
    bool damaged() const;

private:
    void unmap();

    const char *m_data = nullptr;
    qint64 m_size = 0;
    int m_slot = -1;
};
