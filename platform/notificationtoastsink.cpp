/*
 * Sends each toast as a Notify call on the session bus, or writes it to the log when there is no
 * bus.
 */
#include "notificationtoastsink.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>
#include <QtDebug>

void NotificationToastSink::show(const QString &text, double seconds)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qInfo("toast: %s", qPrintable(text));
        return;
    }
    QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("/org/freedesktop/Notifications"),
                                                    QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("Notify"));
    // The receiver matches the argument types, so the uint and int casts matter. The id 0 replaces
    // no earlier notification; 2.5 seconds are sent as 2500 ms.
    m << QStringLiteral("Orlyn") << uint(0) << QString() << QStringLiteral("Orlyn") << text << QStringList()
      << QVariantMap() << int(seconds * 1000);
    // Does not wait, and the reply is dropped, so a refused notification goes unnoticed here.
    bus.asyncCall(m);
}
