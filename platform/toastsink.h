#pragma once

#include <QString>

// Short transient messages to the user ("toasts"). Callable from the main thread.
class ToastSink
{
public:
    virtual ~ToastSink() = default;
    virtual void show(const QString &text, double seconds) = 0;
};
