#include "aiservices.h"
#include "apikeys.h"
#include "apikeysection.h"
#include "keychain.h"
#include "keyringsession.h"
#include "libsecretstore.h"
#include "settings.h"
#include "testplatform.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace {

const QString kService = QStringLiteral("app.orlyn.Orlyn.test");

} // namespace

// A key typed in the AI tab, in a real keyring on a private bus, read back
// as another program reads it.
class ApiKeySectionTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    KeyringSession m_session;

    // What `secret-tool lookup` prints for the account; none when it fails.
    std::optional<QString> lookup(const QString &account)
    {
        QProcess p;
        p.setProcessEnvironment(m_session.environment());
        p.start(QStringLiteral("secret-tool"),
                {QStringLiteral("lookup"), QStringLiteral("service"), kService, QStringLiteral("account"), account});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    bool lockKeyring()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_session.busAddress(), QStringLiteral("lock"));
        QDBusInterface service(QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
                               QStringLiteral("org.freedesktop.Secret.Service"), bus);
        const QDBusMessage reply = service.call(
            QStringLiteral("Lock"),
            QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath("/org/freedesktop/secrets/aliases/default")}));
        QDBusConnection::disconnectFromBus(QStringLiteral("lock"));
        return reply.type() == QDBusMessage::ReplyMessage;
    }

    // Focus goes elsewhere, as when the user clicks another control.
    static void typeAndLeave(ApiKeySection &section, const QString &text)
    {
        section.field()->setText(text);
        emit section.field()->editingFinished();
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        Settings::shared();
        const QString error = m_session.start();
        if (!error.isEmpty())
            QFAIL(qPrintable(error));
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_session.busAddress().toUtf8());
        AIServices services;
        services.secrets = std::make_shared<LibSecretStore>(kService);
        AIServices::install(std::move(services));
    }

    void storedOnEditingEnd()
    {
        ApiKeySection section(*ApiKeys::forProvider(AIProvider::openai));
        QCOMPARE(section.field()->text(), QString());
        typeAndLeave(section, QStringLiteral(" sk-test \n"));
        QCOMPARE(lookup(QStringLiteral("openai")), std::optional<QString>(QStringLiteral("sk-test")));
        QCOMPARE(section.statusLine()->text(), QStringLiteral("✅ Clé enregistrée (7)"));

        // Read back at the next opening.
        Keychain::forget();
        ApiKeySection again(*ApiKeys::forProvider(AIProvider::openai));
        QCOMPARE(again.field()->text(), QStringLiteral("sk-test"));

        typeAndLeave(again, QString());
        QCOMPARE(lookup(QStringLiteral("openai")), std::optional<QString>(QString()));
    }

    // Locked, the keyring refuses: the window says so and the old key stays.
    // Runs last: it restarts the keyring.
    void lockedKeyringKeepsTheOldKey()
    {
        ApiKeySection section(*ApiKeys::forProvider(AIProvider::deepseek));
        typeAndLeave(section, QStringLiteral("sk-old"));
        QCOMPARE(lookup(QStringLiteral("deepseek")), std::optional<QString>(QStringLiteral("sk-old")));
        QVERIFY(lockKeyring());
        typeAndLeave(section, QStringLiteral("sk-new"));
        QCOMPARE(section.statusLine()->text(),
                 QStringLiteral("⚠️ La clé n'a pas pu être enregistrée : l'ancienne est gardée."));
        const QString error = m_session.restartKeyring();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(lookup(QStringLiteral("deepseek")), std::optional<QString>(QStringLiteral("sk-old")));
    }
};

QTEST_MAIN(ApiKeySectionTest)
#include "tst_apikeysection.moc"
