#include "aiavailability.h"
#include "aitestenv.h"
#include "app/fakechatserver.h"
#include "heldport.h"
#include "localmodel.h"

namespace {

// Points the local model at 127.0.0.1:`port` while it lives.
struct LocalModelAt
{
    explicit LocalModelAt(quint16 port)
        : before(*AIServices::get())
    {
        AIServices services = before;
        services.localModelBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
        AIServices::install(services);
    }
    ~LocalModelAt() { AIServices::install(before); }
    LocalModelAt(const LocalModelAt &) = delete;
    LocalModelAt &operator=(const LocalModelAt &) = delete;
    const AIServices before;
};

} // namespace

class AIAvailabilityTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase() { env.install(); }

    void availability_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("backup");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("cloud");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        const QString local = QStringLiteral("Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.");
        QTest::addRow("product service") << "fr" << 4 << "" << 0 << true << true << "IA Orlyn" << local;
        QTest::addRow("no local model: the product service") << "fr" << 0 << "" << 0 << true << true << "IA Orlyn" << local;
        QTest::addRow("ChatGPT without key, DeepSeek backup") << "fr" << 2 << "deepseek" << 3 << true << true << "ChatGPT"
                                                             << "Il manque la clé ChatGPT dans Réglages → IA.";
        QTest::addRow("empty key counts as missing") << "fr" << 3 << "" << 9 << true << true << "IA Orlyn" << local;
        QTest::addRow("English product label") << "en" << 4 << "" << 0 << true << true << "Orlyn AI"
                                               << "The local model isn't available on this computer: choose Claude or DeepSeek in Settings → AI.";
        QTest::addRow("Claude with key") << "en" << 1 << "claude" << 0 << true << true << "Claude"
                                         << "The key is missing Claude in Settings → AI.";
    }
    void availability()
    {
        QFETCH(QString, ui);
        QFETCH(int, chosen);
        QFETCH(QString, keys);
        QFETCH(int, backup);
        QFETCH(bool, ready);
        QFETCH(bool, cloud);
        QFETCH(QString, label);
        QFETCH(QString, message);
        env.reset({{"uiLang", ui}, {"aiProvider", chosen}, {"aiBackup", backup}});
        for (const QString &k : keys.split(u',', Qt::SkipEmptyParts))
            env.secrets->set(k, "key");
        QCOMPARE(Grammar::aiReady(), ready);
        QCOMPARE(Grammar::canUseAI(), ready);
        QCOMPARE(Grammar::canUseCloudAI(), cloud);
        QCOMPARE(Grammar::providerLabel(), label);
        QCOMPARE(Grammar::aiUnavailableMessage(), message);
    }

    // With the product service withdrawn, a chosen service without key and
    // no usable backup is not ready; the local model missing is not either.
    void withdrawn_data()
    {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("backup");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("message");
        QTest::addRow("DeepSeek without key") << 3 << 0 << "DeepSeek" << "Il manque la clé DeepSeek dans Réglages → IA.";
        QTest::addRow("Claude without key, backup 4") << 1 << 4 << "Claude" << "Il manque la clé Claude dans Réglages → IA.";
        QTest::addRow("local model missing") << 0 << 0 << "Modèle local, hors ligne"
                                             << "Le modèle local n'est pas disponible sur cet ordinateur : choisis Claude ou DeepSeek dans Réglages → IA.";
    }
    void withdrawn()
    {
        QFETCH(int, chosen);
        QFETCH(int, backup);
        QFETCH(QString, label);
        QFETCH(QString, message);
        env.reset({{"aiProvider", chosen}, {"aiBackup", backup}});
        env.pause({QStringLiteral("orlyn")});
        QVERIFY(!Grammar::aiReady());
        QVERIFY(!Grammar::canUseCloudAI());
        QCOMPARE(Grammar::providerLabel(), label);
        QCOMPARE(Grammar::aiUnavailableMessage(), message);
    }

    // A local model server started after the program is found by what waits
    // for it, a few seconds later; the wait ends at its answer, or when what
    // waited is gone, and asks nothing more.
    void aServerStartedLaterIsFound_data()
    {
        QTest::addColumn<bool>("waiterGoes");
        QTest::addRow("the server comes up") << false;
        QTest::addRow("the panel closes first") << true;
    }
    void aServerStartedLaterIsFound()
    {
        QFETCH(bool, waiterGoes);
        env.reset();
        const HeldPort port;
        QVERIFY2(port.isValid(), qPrintable(port.errorString()));
        const LocalModelAt local(port.port());
        const int timers = env.platform.clock->pendingTimers();
        auto panel = std::make_unique<QObject>();
        QList<bool> told;
        Grammar::watchLocalModel(panel.get(), [&told](bool available) { told << available; });
        Grammar::awaitLocalModel(panel.get());
        Grammar::awaitLocalModel(panel.get()); // one wait per panel
        QCOMPARE(env.platform.clock->pendingTimers(), timers + 1);
        env.platform.clock->advance(4000);
        QTRY_COMPARE_WITH_TIMEOUT(told, QList<bool>{false}, 10000);
        // Asked again, not yet answered.
        QTRY_COMPARE_WITH_TIMEOUT(env.platform.clock->pendingTimers(), timers + 1, 10000);
        FakeChatServer server;
        QVERIFY2(server.listen(port), qPrintable(server.errorString()));
        if (waiterGoes) {
            panel.reset();
            env.platform.clock->advance(4000);
            QCOMPARE(env.platform.clock->pendingTimers(), timers);
            QVERIFY(!Grammar::appleModelAvailable());
        } else {
            env.platform.clock->advance(4000);
            QTRY_COMPARE_WITH_TIMEOUT(told, (QList<bool>{false, true}), 10000);
            QVERIFY(Grammar::appleModelAvailable());
            QCOMPARE(env.platform.clock->pendingTimers(), timers);
        }
    }

    // A server that answered and then stopped: the first request it does
    // not answer tells what shows the model's state that it is gone, and
    // what waited for the model waits again, finding the server once it is
    // back.
    void aServerThatStopsIsNoticedAndFoundAgain()
    {
        env.reset();
        const HeldPort port;
        FakeChatServer server;
        QVERIFY2(server.listen(port), qPrintable(server.errorString()));
        const LocalModelAt local(port.port());
        auto panel = std::make_unique<QObject>();
        QList<bool> told;
        Grammar::watchLocalModel(panel.get(), [&told](bool available) { told << available; });
        Grammar::awaitLocalModel(panel.get());
        env.platform.clock->advance(4000);
        QTRY_COMPARE_WITH_TIMEOUT(told, QList<bool>{true}, 10000);
        QVERIFY(Grammar::appleModelAvailable());
        const int timers = env.platform.clock->pendingTimers();

        server.close();
        std::optional<std::optional<QString>> answer;
        Grammar::askAppleModel(QStringLiteral("Explique « 图书馆 »."), [&answer](std::optional<QString> a) { answer = a; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QCOMPARE(*answer, std::nullopt);
        QCOMPARE(told, (QList<bool>{true, false}));
        QVERIFY(!Grammar::appleModelAvailable());
        QCOMPARE(env.platform.clock->pendingTimers(), timers + 1); // waiting again

        QVERIFY2(server.listen(port), qPrintable(server.errorString()));
        env.platform.clock->advance(4000);
        QTRY_COMPARE_WITH_TIMEOUT(told, (QList<bool>{true, false, true}), 10000);
        QVERIFY(Grammar::appleModelAvailable());
    }

    // What can wait for its answer (a review card whose translation server
    // failed) is told the AI is ready only after the local model, found not
    // running at the last probe, has been asked once more: on a busy machine
    // the probe at start may not have its answer in time. A model found
    // running is told at once, with nothing asked.
    void whatCanWaitAsksTheLocalModelAgain_data()
    {
        QTest::addColumn<bool>("upBefore"); // the last probe found the server
        QTest::addColumn<bool>("upNow");
        QTest::addRow("found before") << true << true;
        QTest::addRow("missed before, running now") << false << true;
        QTest::addRow("not running") << false << false;
    }
    void whatCanWaitAsksTheLocalModelAgain()
    {
        QFETCH(bool, upBefore);
        QFETCH(bool, upNow);
        env.reset({{"aiProvider", 0}});
        env.pause({QStringLiteral("orlyn")});
        const HeldPort port;
        QVERIFY2(port.isValid(), qPrintable(port.errorString()));
        const LocalModelAt local(port.port());
        FakeChatServer server;
        if (upBefore)
            QVERIFY2(server.listen(port), qPrintable(server.errorString()));
        std::optional<bool> probed;
        Grammar::probeLocalModel([&probed](bool available) { probed = available; });
        QTRY_VERIFY_WITH_TIMEOUT(probed.has_value(), 10000);
        QCOMPARE(*probed, upBefore);
        if (upNow && !upBefore)
            QVERIFY2(server.listen(port), qPrintable(server.errorString()));
        const qsizetype asked = server.modelLists().size();
        std::optional<bool> told;
        Grammar::whenAIKnown([&told](bool ready) { told = ready; });
        if (upBefore)
            QCOMPARE(told, std::optional<bool>(true));
        QTRY_VERIFY_WITH_TIMEOUT(told.has_value(), 10000);
        QCOMPARE(*told, upNow);
        QCOMPARE(server.modelLists().size(), asked + (upNow && !upBefore ? 1 : 0));
    }
};

QTEST_GUILESS_MAIN(AIAvailabilityTest)
#include "tst_aiavailability.moc"
