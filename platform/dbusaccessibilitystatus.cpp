#include "dbusaccessibilitystatus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <atomic>

namespace {
const QString kService = QStringLiteral("org.a11y.Bus");
const QString kPath = QStringLiteral("/org/a11y/bus");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kStatus = QStringLiteral("org.a11y.Status");
const QString kEnabled = QStringLiteral("IsEnabled");
}

// Lives on the main thread, where the answers arrive; one question at a time.
class DBusAccessibilityStatus::Asker : public QObject
{
public:
    Asker()
    {
        if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
            moveToThread(app->thread());
    }

    void ask()
    {
        if (m_pending)
            return;
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            service = false;
            answer(false);
            return;
        }
        QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Get"));
        m << kStatus << kEnabled;
        m_pending = true;
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(m, kTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
            w->deleteLater();
            m_pending = false;
            const QDBusMessage reply = w->reply();
            bool on = false;
            service = reply.type() == QDBusMessage::ReplyMessage;
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                const QVariant v = reply.arguments().constFirst().value<QDBusVariant>().variant();
                on = v.typeId() == QMetaType::Bool && v.toBool();
            }
            answer(on);
        });
    }

    void answer(bool on)
    {
        if (trusted.exchange(on) != on && changed)
            changed();
    }

    std::atomic<bool> trusted{false};
    std::atomic<bool> service{true}; // until an answer says otherwise
    std::function<void()> changed;

private:
    bool m_pending = false;
};

DBusAccessibilityStatus::DBusAccessibilityStatus() : m_asker(std::make_unique<Asker>()) {}

DBusAccessibilityStatus::~DBusAccessibilityStatus() = default;

bool DBusAccessibilityStatus::isTrusted() const
{
    Asker *asker = m_asker.get();
    QMetaObject::invokeMethod(asker, [asker] { asker->ask(); }); // queued from other threads
    return asker->trusted.load();
}

bool DBusAccessibilityStatus::hasService() const
{
    return m_asker->service.load();
}

void DBusAccessibilityStatus::requestTrust()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage m = QDBusMessage::createMethodCall(kService, kPath, kProperties, QStringLiteral("Set"));
    m << kStatus << kEnabled << QVariant::fromValue(QDBusVariant(true));
    bus.asyncCall(m, kTimeoutMs);
}

void DBusAccessibilityStatus::setChangedCallback(std::function<void()> changed)
{
    Asker *asker = m_asker.get();
    QMetaObject::invokeMethod(asker, [asker, changed = std::move(changed)] { asker->changed = changed; });
}
