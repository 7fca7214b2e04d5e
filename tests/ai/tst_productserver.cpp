/*
 * Checks which product server addresses are accepted from the preference, and that without one a
 * request ends as offline and goes nowhere. The services are the default ones with an in-memory
 * secret store, over the fake HTTP of TestPlatform. The address test removes the preference after
 * each row, and the last test relies on finding none.
 */
#include "aiavailability.h"
#include "aiservices.h"
#include "fakes.h"
#include "foundation/settingsfixture.h"
#include "memorysecretstore.h"
#include "orlynai.h"
#include "serverclient.h"
#include "testplatform.h"

#include <QTest>

// No product server is built in: its addresses come from a preference, and
// with none set nothing is sent to it.
class ProductServerTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    void installDefaults()
    {
        AIServices s; // the program's defaults, but for the secret store
        // The store starts empty, so no provider key is found.
        s.secrets = std::make_shared<MemorySecretStore>();
        AIServices::install(std::move(s));
    }

private slots:
    void initTestCase()
    {
        platform.install();
        installDefaults();
    }

    void addressesFromThePreference_data()
    {
        QTest::addColumn<QString>("preference");
        QTest::addColumn<QStringList>("bases");
        QTest::addRow("nothing set") << "" << QStringList{};
        // The trailing slash is dropped.
        QTest::addRow("https") << "https://ai.example.org/" << QStringList{"https://ai.example.org"};
        QTest::addRow("http to this machine") << "http://127.0.0.1:8080" << QStringList{"http://127.0.0.1:8080"};
        QTest::addRow("http elsewhere") << "http://ai.example.org" << QStringList{};
        QTest::addRow("http to a name of this machine") << "http://localhost:8080" << QStringList{};
        QTest::addRow("another scheme") << "ftp://ai.example.org" << QStringList{};
        QTest::addRow("no scheme") << "ai.example.org" << QStringList{};
        // Commas and blanks both separate addresses. Of the three, the plain http one elsewhere is
        // dropped and the other two keep their order.
        QTest::addRow("two, one refused") << "https://a.example.org, http://b.example.org  http://127.0.0.1:9"
                                          << QStringList{"https://a.example.org", "http://127.0.0.1:9"};
    }
    void addressesFromThePreference()
    {
        QFETCH(QString, preference);
        QFETCH(QStringList, bases);
        platform.defaults->setString(QString::fromLatin1(ServerClient::kAddressPreference), preference);
        QCOMPARE(ServerClient::productBases(), bases);
        // The product AI counts as available exactly when at least one address was accepted.
        QCOMPARE(OrlynAI::isAvailable(), !bases.isEmpty());
        platform.defaults->remove(QString::fromLatin1(ServerClient::kAddressPreference));
    }

    // The defaults: no key, no local model, no address. The AI is not
    // ready, the setup hint shows, and asking sends nothing anywhere.
    void theDefaultSendsNothing()
    {
        applySettings(platform, {{"aiProvider", 0}, {"aiBackup", 0}});
        QVERIFY(ServerClient::productBases().isEmpty());
        QVERIFY(!OrlynAI::isAvailable());
        QVERIFY(!Grammar::canUseAI());
        QVERIFY(!Grammar::aiUnavailableMessage().isEmpty());
        bool answered = false;
        QJsonObject reply;
        ServerClient::askAI(QJsonObject{{QStringLiteral("user"), QStringLiteral("le mot")}},
                            [&](const QJsonObject &r) {
                                answered = true;
                                reply = r;
                            });
        // The event loop has not turned yet, so the callback must have run before askAI()
        // returned.
        QVERIFY(answered);
        QCOMPARE(reply.value(u"error").toString(), QStringLiteral("offline"));
        // Gives work put off to the next turn a chance to show up among the requests.
        QCoreApplication::processEvents();
        // Requests to port 11434 on this machine are tolerated, and having none passes too; one to
        // another host or port fails and prints its address.
        for (const HttpRequest &r : platform.fakeHttp->requests())
            QVERIFY2(r.url.host() == u"127.0.0.1" && r.url.port() == 11434, qPrintable(r.url.toString()));
    }
};

QTEST_GUILESS_MAIN(ProductServerTest)
#include "tst_productserver.moc"
