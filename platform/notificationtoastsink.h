#pragma once

#include "toastsink.h"

// Shows toasts as desktop notifications (org.freedesktop.Notifications) until
// the program's own floating toast takes over this role.
class NotificationToastSink : public ToastSink
{
public:
    void show(const QString &text, double seconds) override;
};
