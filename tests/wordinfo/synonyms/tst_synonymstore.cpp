/*
 * Runs the synonym store against a local server and checks the prompt it builds, its cache, its
 * loading state and the text it keeps after a failure. A fetch test sets a reply, builds a store
 * whose counter and pin hooks write to the fixture, then waits on the event loop until a text
 * exists for the word and language. Those hooks share state across tests, so init clears it each
 * time.
 */
#include "../../ai/aitestenv.h"
#include "localmodel.h"
#include "synonymstore.h"

#include <QtTest>

namespace {

// Builds the body of a successful reply: an object with ok set to true and the answer under text.
QByteArray productReply(const QString &text)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("text"), text}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

// The store against the AI layer and a local stand-in for the product's AI
// service.
class SynonymStoreTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

    // Starts from the program's own Env and replaces only bump and pin, so a fetch takes its usual
    // path while the test counts the side effects. Both lambdas hold this, so a store made from
    // them must not outlive the fixture; the tests keep theirs as locals.
    SynonymStore::Env recording()
    {
        SynonymStore::Env e = SynonymStore::Env::program();
        e.bump = [this](const QString &counter) { bumps << counter; };
        e.pin = [this] { ++pins; };
        return e;
    }

    // One entry for each bump, in call order, so the size gives the number of bumps as well.
    QStringList bumps;
    int pins = 0;

private slots:
    void initTestCase() { env.install(); }
    // Qt Test calls this before each test function and again for each data row.
    void init()
    {
        // Under this setting the tests expect their requests at /v1/ai; the local model test
        // resets it to another value.
        env.reset({{QStringLiteral("aiProvider"), 4}});
        bumps.clear();
        pins = 0;
    }

    void prompt_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("expected");
        // Shared by the three rows, since neither language nor context changes these two lines.
        // The closing newline matters: the next part of the prompt is joined straight on.
        const QString lists = QStringLiteral(
            "une ligne qui commence par « ≈ » avec 3 à 5 synonymes ou mots proches, du plus courant au plus rare ;\n"
            "une ligne qui commence par « ≠ » avec 2 ou 3 contraires (s'il n'y en a pas, n'écris pas cette ligne).\n");
        // The sentence differs from the word, so a line in parentheses quotes it.
        QTest::addRow("French word in its sentence")
            << "rapide" << "Un train rapide." << "fr"
            << QStringLiteral("Mot : « rapide ».\n(Texte où le mot apparaît, à ne pas recopier : « Un train rapide. ».)\n"
                              "Donne, en français (la même langue que le mot), adaptés au sens qu'il a ici :\n")
                + lists
                + QStringLiteral("Chaque mot : mot = sens court en anglais, séparés par « ; ». Rien d'autre. Jamais « "
                                 "rapide » lui-même dans ces listes.");
        // A context equal to the word adds nothing, so the line in parentheses is left out. For zh
        // the prompt also asks for pinyin, shows an example and asks for the same script as the
        // word.
        QTest::addRow("Chinese word, context the word itself")
            << "漂亮" << "漂亮" << "zh"
            << QStringLiteral("Mot : « 漂亮 ».\nDonne, en chinois (la même langue que le mot), adaptés au sens qu'il a "
                              "ici :\n")
                + lists
                + QStringLiteral("Chaque mot : mot (pinyin) = sens court en anglais, séparés par « ; ». Rien d'autre. "
                                 "Jamais « 漂亮 » lui-même dans ces listes. Exemple : « ≈ 漂亮 (piàoliang) = joli ; "
                                 "美丽 (měilì) = beau » puis « ≠ 丑 (chǒu) = laid ». Même écriture que « 漂亮 » "
                                 "(simplifié ou traditionnel).");
        // The code ko has no language name here and falls back to « la langue du mot ». An empty
        // context gives no line in parentheses, and no reading is asked for.
        QTest::addRow("Japanese reading note, unknown language")
            << "x" << "" << "ko"
            << QStringLiteral("Mot : « x ».\nDonne, en la langue du mot (la même langue que le mot), adaptés au sens "
                              "qu'il a ici :\n")
                + lists
                + QStringLiteral("Chaque mot : mot = sens court en anglais, séparés par « ; ». Rien d'autre. Jamais « "
                                 "x » lui-même dans ces listes.");
    }
    void prompt()
    {
        QFETCH(QString, word);
        QFETCH(QString, context);
        QFETCH(QString, lang);
        QTEST(SynonymStore::prompt(word, context, lang, QStringLiteral("anglais")), "expected");
    }

    void aSecondFetchWhileLoadingDoesNothing()
    {
        // The blanks in front and the newline at the end are there for the trimming check below.
        env.server.reply("/v1/ai", 200, productReply(QStringLiteral("  ≈ vite = quickly ; prompt = swift\n")));
        SynonymStore store(recording());
        int changes = 0;
        // The callback runs once before fetch returns, to announce the loading state, so changes
        // is already 1 without the event loop turning.
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QStringLiteral("Un train rapide."), false,
                    [&] { ++changes; });
        QCOMPARE(changes, 1);
        QVERIFY(store.isLoading(QStringLiteral("rapide"), QStringLiteral("fr")));
        QVERIFY(!store.text(QStringLiteral("rapide"), QStringLiteral("fr")));
        // Only the sentence differs, and it is not part of the key, so this counts as the request
        // already under way. Its callback is not called, neither now nor when the answer comes.
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QStringLiteral("Une voiture rapide."), false,
                    [&] { ++changes; });
        QCOMPARE(changes, 1);
        // Waiting turns the event loop, which lets the reply arrive. The first fetch's callback
        // then runs a second time, taking changes from 1 to 2.
        QTRY_VERIFY_WITH_TIMEOUT(store.text(QStringLiteral("rapide"), QStringLiteral("fr")).has_value(), 20000);
        QCOMPARE(changes, 2);
        QVERIFY(!store.isLoading(QStringLiteral("rapide"), QStringLiteral("fr")));
        // Trimmed of the blanks at both ends.
        QCOMPARE(*store.text(QStringLiteral("rapide"), QStringLiteral("fr")),
                 QStringLiteral("≈ vite = quickly ; prompt = swift"));
        QCOMPARE(env.server.requestsTo("/v1/ai").size(), 1);
        // Two calls to fetch but one request, hence one bump and one pin.
        QCOMPARE(bumps, QStringList{QStringLiteral("synonymes")});
        QCOMPARE(pins, 1);
        // The first sentence shaped the one request.
        QVERIFY(env.server.requestsTo("/v1/ai").first().body.contains("Un train rapide."));
        // Language, bar, word. The sentence is absent, which is why an answer is shared between
        // sentences.
        QCOMPARE(store.key(QStringLiteral("rapide"), QStringLiteral("fr")), QStringLiteral("fr|rapide"));
    }

    void aCachedAnswerIsKeptUnlessForced()
    {
        env.server.reply("/v1/ai", 200, productReply(QStringLiteral("≈ vite = quickly")));
        SynonymStore store(recording());
        // An empty callback is accepted; the result is then found by polling text.
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), false, {});
        QTRY_VERIFY_WITH_TIMEOUT(store.text(QStringLiteral("rapide"), QStringLiteral("fr")).has_value(), 20000);
        // Another sentence: the same answer, no request.
        int changes = 0;
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QStringLiteral("Il est rapide."), false,
                    [&] { ++changes; });
        // Nothing changed for the caller, so a cached answer does not trigger the callback.
        QCOMPARE(changes, 0);
        QCOMPARE(env.server.requestsTo("/v1/ai").size(), 1);
        // Forced: the old answer goes at once, a new request is made.
        env.server.clear();
        env.server.reply("/v1/ai", 200, productReply(QStringLiteral("≈ prompt = swift")));
        // The callback announces the removal and the new loading state before fetch returns.
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), true, [&] { ++changes; });
        QCOMPARE(changes, 1);
        QVERIFY(!store.text(QStringLiteral("rapide"), QStringLiteral("fr")));
        QVERIFY(store.isLoading(QStringLiteral("rapide"), QStringLiteral("fr")));
        // The text is absent while loading; value_or turns that into an empty string, so the
        // comparison can be retried without reading an empty optional.
        QTRY_COMPARE_WITH_TIMEOUT(store.text(QStringLiteral("rapide"), QStringLiteral("fr")).value_or(QString()),
                                  QStringLiteral("≈ prompt = swift"), 20000);
        // Counts from the clear() above, otherwise it would be 2. The bumps were not cleared, so
        // they cover both requests.
        QCOMPARE(env.server.requestsTo("/v1/ai").size(), 1);
        QCOMPARE(bumps.size(), 2);
    }

    void aFailedRequestIsStoredAsItsText()
    {
        env.server.reply("/v1/ai", 500, QByteArray("{}"));
        SynonymStore store(recording());
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), false, {});
        // A failure also ends up as a text, so the same wait works as for a success. A caller has
        // to tell them apart by the « ⚠️ » in front.
        QTRY_VERIFY_WITH_TIMEOUT(store.text(QStringLiteral("rapide"), QStringLiteral("fr")).has_value(), 30000);
        QVERIFY2(store.text(QStringLiteral("rapide"), QStringLiteral("fr"))->startsWith(QStringLiteral("⚠️ ")),
                 qPrintable(*store.text(QStringLiteral("rapide"), QStringLiteral("fr"))));
    }

    void theLocalModelUnavailableStoresTheFailureMessage()
    {
        // The local model is there, then gives nothing.
        env.reset({{QStringLiteral("aiProvider"), 0}});
        env.server.reply("/local/v1/models", 200, R"({"data":[{"id":"small-model"}]})");
        env.server.reply("/local/v1/chat/completions", 500, QByteArray("{}"));
        // Empty until the callback has run, which tells « no answer yet » from « no model ».
        std::optional<bool> probed;
        Grammar::probeLocalModel([&probed](bool ok) { probed = ok; });
        QTRY_VERIFY_WITH_TIMEOUT(probed.has_value(), 20000);
        QVERIFY(*probed);
        SynonymStore store(recording());
        store.fetch(QStringLiteral("rapide"), QStringLiteral("fr"), QString(), false, {});
        QTRY_VERIFY_WITH_TIMEOUT(store.text(QStringLiteral("rapide"), QStringLiteral("fr")).has_value(), 30000);
        // This message has no « ⚠️ » in front, unlike the failure of the product's service above.
        QCOMPARE(*store.text(QStringLiteral("rapide"), QStringLiteral("fr")), QStringLiteral("L'IA n'a pas pu répondre."));
        QVERIFY(!env.server.requestsTo("/local/v1/chat/completions").isEmpty());
        // A failing local model does not make the store turn to the other service.
        QVERIFY(env.server.requestsTo("/v1/ai").isEmpty());
    }
};

QTEST_GUILESS_MAIN(SynonymStoreTest)
#include "tst_synonymstore.moc"
