#pragma once

#include <cstdlib>
#include <memory>

// An xcb reply (or event) owned until the end of the scope: xcb hands them out
// with malloc, so they go back with free.
struct XcbFree
{
    void operator()(void *p) const { std::free(p); }
};

template<typename T>
using XcbReply = std::unique_ptr<T, XcbFree>;
