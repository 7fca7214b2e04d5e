#pragma once

#include <QString>
#include <atspi/atspi.h>
#include <utility>

// What every request to libatspi needs: the reference it hands over, its
// error and its text.
namespace AtspiRef {

// Owns one GObject reference.
template <typename T>
struct Ref
{
    T *p = nullptr;
    Ref() = default;
    explicit Ref(T *object) : p(object) {}
    Ref(Ref &&o) noexcept : p(std::exchange(o.p, nullptr)) {}
    Ref &operator=(Ref &&o) noexcept
    {
        std::swap(p, o.p);
        return *this;
    }
    ~Ref()
    {
        if (p)
            g_object_unref(p);
    }
    explicit operator bool() const { return p != nullptr; }
};

// True (and the error dropped) when the request failed.
inline bool failed(GError *&error)
{
    if (!error)
        return false;
    g_clear_error(&error);
    return true;
}

inline QString takeUtf8(gchar *text)
{
    QString s = QString::fromUtf8(text);
    g_free(text);
    return s;
}

} // namespace AtspiRef
