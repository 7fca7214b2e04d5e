#pragma once

#include <QString>
#include <QStringList>

// Application-modal alerts, for the rare cases that must interrupt the user.
class AlertSink
{
public:
    virtual ~AlertSink() = default;
    // Brings the program to the front, shows the alert and waits until it is
    // closed. Returns the index in `buttons` of the button that closed it (0
    // is the default button); with no buttons given, a single "OK" is shown.
    virtual int ask(const QString &title, const QString &text, const QStringList &buttons = {}) = 0;
};
