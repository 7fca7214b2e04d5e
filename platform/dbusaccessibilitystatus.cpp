/*
 * Tells whether the session's accessibility switch is on without making the caller wait.
 * isTrusted() has the Asker query the launcher and returns the value stored by an earlier answer.
 * The reply, or the lack of a bus, ends in answer(), which stores the value and, if it changed,
 * calls the callback and the listeners. Work on the Asker is handed to its thread, so the flags
 * read from other threads are atomic while the callback, the listeners and the pending state need
 * no lock.
 */
#include "dbusaccessibilitystatus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <atomic>
#include <utility>
#include <vector>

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
    Q_OBJECT
public:
    Asker()
    {
        // Done before anything is sent: queued calls and D-Bus replies are delivered by the event
        // loop of the thread the object belongs to.
        if (QCoreApplication *app = QCoreApplication::instance(); app && thread() != app->thread())
            moveToThread(app->thread());
        // The launcher tells when the switch changes, whoever turned it: a
        // watcher then waits for that rather than asking every second.
        QMetaObject::invokeMethod(this, [this] {
            QDBusConnection bus = QDBusConnection::sessionBus();
            told = bus.isConnected()
                && bus.connect(kService, kPath, kProperties, QStringLiteral("PropertiesChanged"), this,
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        });
    }

    void ask()
    {
        if (m_pending) {
            m_askAgain = true; // the answer on its way may predate a change
            return;
        }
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
            // An error or a timeout arrives as a message of another type: the service then counts
            // as absent and the switch as off. A reply whose value is not a bool also means off,
            // but the service stays present.
            service = reply.type() == QDBusMessage::ReplyMessage;
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                const QVariant v = reply.arguments().constFirst().value<QDBusVariant>().variant();
                on = v.typeId() == QMetaType::Bool && v.toBool();
            }
            answer(on);
            // However many calls came in while one was pending, one further question follows.
            if (std::exchange(m_askAgain, false))
                ask();
        });
    }

    void answer(bool on)
    {
        // exchange() gives the previous value, so a repeated answer tells nobody; as the value
        // starts false, a first answer of false is silent too.
        if (trusted.exchange(on) == on)
            return;
        if (changed)
            changed();
        // A listener may add another: the list is walked by index.
        for (size_t i = 0; i < listeners.size(); ++i)
            listeners[i]();
    }

    std::atomic<bool> trusted{false};
    std::atomic<bool> service{true}; // until an answer says otherwise
    std::atomic<bool> told{false};
    std::function<void()> changed;
    std::vector<std::function<void()>> listeners;

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changedProperties, const QStringList &)
    {
        // Read back rather than taken from the signal: one answer path.
        if (interface == kStatus && changedProperties.contains(kEnabled))
            ask();
    }

private:
    bool m_pending = false;
    bool m_askAgain = false;
};

DBusAccessibilityStatus::DBusAccessibilityStatus() : m_asker(std::make_unique<Asker>()) {}

DBusAccessibilityStatus::~DBusAccessibilityStatus() = default;

bool DBusAccessibilityStatus::isTrusted() const
{
    Asker *asker = m_asker.get();
    // On the Asker's own thread ask() runs at once, so without a bus the false it stores is
    // already the value returned below.
    QMetaObject::invokeMethod(asker, [asker] { asker->ask(); }); // queued from other threads
    return asker->trusted.load();
}

bool DBusAccessibilityStatus::hasService() const
{
    return m_asker->service.load();
}

// Sends the request and drops the reply: a failure goes unnoticed here, and isTrusted() turns true
// only after a later Get reports it.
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
    // Set on the thread where answer() calls it; when queued, an answer handled earlier still
    // reaches the old callback.
    QMetaObject::invokeMethod(asker, [asker, changed = std::move(changed)] { asker->changed = changed; });
}

bool DBusAccessibilityStatus::tellsChanges() const
{
    return m_asker->told.load();
}

void DBusAccessibilityStatus::addChangedListener(std::function<void()> listener)
{
    Asker *asker = m_asker.get();
    QMetaObject::invokeMethod(asker, [asker, listener = std::move(listener)] { asker->listeners.push_back(listener); });
}

#include "dbusaccessibilitystatus.moc"

