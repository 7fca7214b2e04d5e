#pragma once

#include "durablefile.h"

#include <cerrno>

// While it lives, every read through the durable layer fails with an I/O
// error: a file that exists but cannot be read, also by root.
struct FailingReads
{
    FailingReads()
    {
        DurableFile::Layer layer = DurableFile::realLayer();
        layer.read = [](int, void *, size_t) -> ssize_t {
            errno = EIO;
            return -1;
        };
        DurableFile::setLayer(&layer);
    }
    ~FailingReads() { DurableFile::setLayer(nullptr); }
    FailingReads(const FailingReads &) = delete;
    FailingReads &operator=(const FailingReads &) = delete;
};
