#pragma once

#include "../alertsink.h"

// Alerts as application-modal message boxes.
class MessageBoxAlertSink : public AlertSink
{
public:
    int ask(const QString &title, const QString &text, const QStringList &buttons = {}) override;
};
