#include "keyringsession.h"
#include "libsecretstore.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTest>

class LibSecretStoreTest : public QObject
{
    Q_OBJECT

    KeyringSession session;
    std::unique_ptr<LibSecretStore> store;

    // Locks the login keyring; gnome-keyring asks for a password prompt to
    // unlock it again, which nobody can answer on this bus.
    bool lockKeyring()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(session.busAddress(), QStringLiteral("lock"));
        QDBusInterface service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                               QStringLiteral("org.freedesktop.Secret.Service"), bus);
        const QDBusMessage reply = service.call(
            QStringLiteral("Lock"),
            QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/aliases/default")}));
        QDBusConnection::disconnectFromBus(QStringLiteral("lock"));
        return reply.type() == QDBusMessage::ReplyMessage;
    }

private slots:
    void initTestCase()
    {
        const QString error = session.start();
        if (!error.isEmpty())
            QFAIL(qPrintable(error));
        // Before the first secret call: libsecret finds the bus in the environment.
        qputenv("DBUS_SESSION_BUS_ADDRESS", session.busAddress().toUtf8());
        store = std::make_unique<LibSecretStore>(QStringLiteral("org.orlyn.Orlyn.test"));
    }

    // Set, replace, empty removes; other accounts and an empty account stay apart.
    void setAndGet_data()
    {
        QTest::addColumn<QStringList>("writes"); // "account=value"
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("expected");
        QTest::addRow("nothing stored") << QStringList{} << "claude" << QString();
        QTest::addRow("stored") << QStringList{"openai=sk-1"} << "openai" << "sk-1";
        QTest::addRow("replaced") << QStringList{"deepseek=first", "deepseek=second"} << "deepseek" << "second";
        QTest::addRow("emptied") << QStringList{"openai=sk-1", "openai="} << "openai" << QString();
        QTest::addRow("other account untouched") << QStringList{"claude=c", "openai=o", "openai="} << "claude" << "c";
        QTest::addRow("non-ASCII key") << QStringList{"claude=clé-✓"} << "claude" << "clé-✓";
        QTest::addRow("empty account") << QStringList{"claude=c"} << "" << QString();
    }
    void setAndGet()
    {
        QFETCH(QStringList, writes);
        QFETCH(QString, account);
        QFETCH(QString, expected);
        for (const char *a : {"claude", "openai", "deepseek"})
            QVERIFY(store->set(QString::fromLatin1(a), QString()));
        for (const QString &w : writes) {
            const qsizetype eq = w.indexOf(u'=');
            QVERIFY(store->set(w.left(eq), w.mid(eq + 1)));
        }
        QCOMPARE(store->get(account), expected);
    }

    // A locked keyring refuses the store; the old key is still there once
    // the keyring is unlocked again. Runs last: it restarts the keyring.
    void lockedKeyringKeepsOldKey()
    {
        QVERIFY(store->set(QStringLiteral("deepseek"), QStringLiteral("old-key")));
        QVERIFY(lockKeyring());
        QVERIFY(!store->set(QStringLiteral("deepseek"), QStringLiteral("new-key")));
        const QString error = session.restartKeyring();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(store->get(QStringLiteral("deepseek")), QStringLiteral("old-key"));
    }
};

QTEST_GUILESS_MAIN(LibSecretStoreTest)
#include "tst_libsecretstore.moc"
