/*
 * Checks the online services list of the settings against a test server and test preferences. One
 * test sets addresses and a switch in the preferences, builds the section and reads back each
 * service's label, switch and address line. The other clicks a service's switch off and on and
 * sends a real request after each click, then looks at what the test server received. The
 * environment is shared by the tests, so addresses and switches are put back before each one.
 */
#include "ai/aitestenv.h"
#include "localmodel.h"
#include "onlineservicessection.h"
#include "serverclient.h"
#include "translator.h"

#include <QCheckBox>
#include <QLabel>

// Lets the enum be a column type in the data table and be read back with QFETCH.
Q_DECLARE_METATYPE(OnlineService)

// The settings' list of outside services: what each is, where it is asked,
// and a switch that really stops what is sent.
class OnlineServicesSectionTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Starts one request of the service; `finished` is set when its caller
    // has its answer, whatever it is.
    using Ask = std::function<void(bool &finished)>;
    // Each request answers later and writes through the reference it was given, so the caller's
    // flag must stay alive until it turns true. The value of the answer is ignored, as a refused
    // request counts as finished too. Services with no case give an empty function, which must not
    // be called.
    static Ask askOf(OnlineService service)
    {
        switch (service) {
        case OnlineService::Translation:
            return [](bool &finished) {
                // Static, because the answer can come after this lambda has returned. The same
                // object serves both requests of the test, so its languages are forgotten before
                // each.
                static Translator translator;
                translator.forgetLanguages();
                translator.translate(QStringLiteral("mot"), QStringLiteral("fr"), QStringLiteral("en"),
                                     [&finished](std::optional<QString>) { finished = true; });
            };
        case OnlineService::LocalModel:
            return [](bool &finished) { Grammar::probeLocalModel([&finished](bool) { finished = true; }); };
        case OnlineService::ProductServer:
            return [](bool &finished) {
                ServerClient::post(QStringLiteral("/v1/ping"), {}, 3000, [&finished](QJsonObject) { finished = true; });
            };
        default: return {};
        }
    }

private slots:
    void initTestCase()
    {
        env.install();
        env.platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }
    void init()
    {
        env.reset();
        // With its key removed a service counts as on, which the tests below rely on.
        for (const OnlineServices::Info &info : OnlineServices::all())
            env.platform.defaults->remove(OnlineServices::switchKey(info.service));
        // Sends translations to the test server, whose request list shows whether anything left.
        env.platform.defaults->setString(Translator::kServerKey, env.server.base());
    }

    void everyServiceWithItsAddress()
    {
        env.platform.defaults->setString(QStringLiteral("geocoderServer"), QStringLiteral("https://places.example.org"));
        env.platform.defaults->remove(QStringLiteral("productServer"));
        env.platform.defaults->setString(QStringLiteral("remoteConfigServer"),
                                         QStringLiteral("https://config.example.org"));
        // Stored before the section is built, so this one box must start unchecked while the
        // others, with no key, start checked.
        env.platform.defaults->setBool(OnlineServices::switchKey(OnlineService::MapTiles), false);
        // An address is the user's own text, never markup.
        OnlineServices::setAddressReader(OnlineService::Encyclopedia,
                                         [] { return QStringLiteral("https://<b>{edition}</b>.example.org"); });
        OnlineServicesSection section;
        for (const OnlineServices::Info &info : OnlineServices::all()) {
            QCheckBox *on = section.serviceSwitch(info.service);
            QVERIFY(on);
            QCOMPARE(on->text(), info.label);
            QCOMPARE(on->isChecked(), info.service != OnlineService::MapTiles);
            QVERIFY(section.addressLine(info.service));
        }
        QCOMPARE(section.addressLine(OnlineService::Geocoder)->text(), QStringLiteral("https://places.example.org"));
        QCOMPARE(section.addressLine(OnlineService::ProductServer)->text(),
                 QStringLiteral("Aucune adresse : rien n'est envoyé"));
        // The remote configuration is listed with the site its preference names.
        QCOMPARE(section.serviceSwitch(OnlineService::RemoteConfig)->text(),
                 QStringLiteral("Configuration à distance (version minimale, fonctions en pause, message)"));
        QCOMPARE(section.addressLine(OnlineService::RemoteConfig)->text(), QStringLiteral("https://config.example.org"));
        QLabel *encyclopedia = section.addressLine(OnlineService::Encyclopedia);
        QCOMPARE(encyclopedia->text(), QStringLiteral("https://<b>{edition}</b>.example.org"));
        QCOMPARE(encyclopedia->textFormat(), Qt::PlainText);
        // The reader belongs to OnlineServices and not to this section, so it would outlast the
        // test if left set.
        OnlineServices::setAddressReader(OnlineService::Encyclopedia, {});
    }

    void theSwitchStopsWhatIsSent_data()
    {
        QTest::addColumn<OnlineService>("service");
        QTest::addRow("translation server") << OnlineService::Translation;
        QTest::addRow("local model") << OnlineService::LocalModel;
        QTest::addRow("product server") << OnlineService::ProductServer;
    }
    void theSwitchStopsWhatIsSent()
    {
        QFETCH(OnlineService, service);
        const Ask ask = askOf(service);
        OnlineServicesSection section;
        QCheckBox *on = section.serviceSwitch(service);
        QVERIFY(on->isChecked());

        on->click();
        // Off is stored as an explicit false, since a missing key would read as on.
        QCOMPARE(env.platform.defaults->object(OnlineServices::switchKey(service)), QVariant(false));
        bool finished = false;
        ask(finished);
        // The caller must get its answer even when nothing is sent. Waiting for it also gives the
        // empty request list below its meaning, as a request still under way would not be listed
        // yet.
        QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
        QVERIFY(env.server.requests().isEmpty());

        on->click();
        QVERIFY(OnlineServices::isOn(service));
        // Reset first, or the wait below would pass at once on the earlier answer.
        finished = false;
        ask(finished);
        QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
        // The same request now reaches the server, which shows that the switch alone kept the list
        // empty before.
        QVERIFY(!env.server.requests().isEmpty());
    }
};

QTEST_MAIN(OnlineServicesSectionTest)
#include "tst_onlineservicessection.moc"
