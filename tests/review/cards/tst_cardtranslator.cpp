/*
 * Drives CardTranslator::autoTranslateSentence() with a fake server and a fake AI, then checks the
 * answers handed to the card and the sentenceAuto left on disk. Both fakes queue their callbacks,
 * so a test decides when and with what each one answers. A kept translation is given back at once;
 * otherwise the server is asked, and the AI steps in when the server has nothing usable or its
 * sentence lacks the word's meaning. The last two tests cover the static helpers for that meaning.
 */
#include "cardtranslator.h"
#include "loc.h"
#include "reviewfixture.h"

#include <QtTest>

using namespace ReviewFixture;

// The card's sentence translation: the kept one, the server's, the AI's as
// fallback and second opinion, one request per sense, and the meaning shown.
class CardTranslatorTest : public QObject
{
    Q_OBJECT

    static SavedWord withSentence()
    {
        SavedWord w = old(QStringLiteral("cat"), 1);
        w.lang = QStringLiteral("en");
        w.context = QStringLiteral("The cat sleeps.");
        w.definition = QStringLiteral("chat");
        return w;
    }

    // Collects the answers given to one caller, in order, since a request may answer twice. The
    // sink captures this, so a Got must stay in place for as long as a request can still call it.
    struct Got
    {
        QList<std::optional<QString>> answers;
        CardTranslator::Completion sink()
        {
            return [this](std::optional<QString> a) { answers.append(a); };
        }
    };

private slots:
    // When both are saved, sentenceAuto is what comes back, not sentenceMeaning. The answer
    // arrives before the call returns, as the checks follow it directly.
    void keptTranslationAtOnce()
    {
        ReviewSetup s;
        SavedWord w = withSentence();
        w.sentenceMeaning = QStringLiteral("verified");
        w.sentenceAuto = QStringLiteral("auto");
        WordStore &store = s.with({w});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        CardTranslator t(store, server, ai);
        Got got;
        t.autoTranslateSentence(w, 0, std::nullopt, got.sink());
        QCOMPARE(got.answers, (QList<std::optional<QString>>{QStringLiteral("auto")}));
        QVERIFY(server.requests.isEmpty());
    }

    void serverThenSecondOpinion()
    {
        ReviewSetup s;
        const SavedWord w = withSentence();
        WordStore &store = s.with({w});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        CardTranslator t(store, server, ai);
        Got got;
        t.autoTranslateSentence(w, 0, std::nullopt, got.sink());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests.first().to, QStringLiteral("fr"));
        QCOMPARE(server.requests.first().from, QStringLiteral("en"));
        // Shown straight away, but chat, the word's definition, does not occur in it. That sends
        // the sentence to the AI as well, and the same sink is called a second time with the AI's
        // sentence.
        server.requests.first().done(QStringLiteral("Le félin dort."));
        QCOMPARE(got.answers.size(), 1);
        QCOMPARE(ai.translations.size(), 1); // "chat" is not in it
        ai.translations.first()(QStringLiteral("Le chat dort."));
        QCOMPARE(got.answers.size(), 2);
        QCOMPARE(*got.answers.last(), QStringLiteral("Le chat dort."));
        QCOMPARE(s.onDisk().first().sentenceAuto, std::optional<QString>(QStringLiteral("Le chat dort.")));
    }

    void fallbacks_data()
    {
        QTest::addColumn<QString>("server"); // "" for no answer
        QTest::addColumn<bool>("aiReady");
        QTest::addColumn<QString>("ai");      // "" for no answer
        QTest::addColumn<QString>("shown");   // "" for nothing
        QTest::addColumn<bool>("stored");
        QTest::addRow("no server, AI") << "" << true << "Le chat dort." << "Le chat dort." << true;
        QTest::addRow("no server, no AI") << "" << false << "" << "" << false;
        QTest::addRow("no server, AI fails") << "" << true << "⚠️ Pas de réseau" << "" << false;
        // An answer that names a language still to download counts as no translation, so the AI is
        // asked just as in the first row.
        QTest::addRow("language to download") << "⬇︎ en-fr" << true << "Le chat dort." << "Le chat dort." << true;
        // This sentence contains chat, so the AI is left alone. It is shown but not stored:
        // sentenceAuto is written in the rows where the AI gave a usable sentence.
        QTest::addRow("server renders the meaning") << "Le chat dort." << true << "" << "Le chat dort." << false;
    }
    void fallbacks()
    {
        QFETCH(QString, server);
        QFETCH(bool, aiReady);
        QFETCH(QString, ai);
        QFETCH(QString, shown);
        QFETCH(bool, stored);
        ReviewSetup s;
        const SavedWord w = withSentence();
        WordStore &store = s.with({w});
        FakeSentenceTranslator fakeServer;
        FakeReviewAI fakeAI;
        fakeAI.isReady = aiReady;
        CardTranslator t(store, fakeServer, fakeAI);
        Got got;
        t.autoTranslateSentence(w, 0, std::nullopt, got.sink());
        fakeServer.requests.first().done(server.isEmpty() ? std::nullopt : std::optional<QString>(server));
        if (!fakeAI.translations.isEmpty())
            fakeAI.translations.first()(ai.isEmpty() ? std::nullopt : std::optional<QString>(ai));
        // One answer in each row, even when nothing could be had: the sink then gets nullopt, read
        // here as an empty string, so the card isn't left waiting.
        QCOMPARE(got.answers.size(), 1);
        QCOMPARE(got.answers.last().value_or(QString()), shown);
        QCOMPARE(s.onDisk().first().sentenceAuto.has_value(), stored);
        QCOMPARE(t.requestsInFlight(), 0);
    }

    // The server fails before the AI is known (a local model just after
    // start): the card waits for the answer, then asks the AI or gives up;
    // a card translator gone meanwhile is not called back.
    void theAIIsWaitedForUntilKnown_data()
    {
        QTest::addColumn<bool>("readyOnceKnown");
        QTest::addColumn<bool>("goneBefore");
        QTest::addRow("ready once known") << true << false;
        QTest::addRow("not ready once known") << false << false;
        QTest::addRow("translator gone before it is known") << true << true;
    }
    void theAIIsWaitedForUntilKnown()
    {
        QFETCH(bool, readyOnceKnown);
        QFETCH(bool, goneBefore);
        ReviewSetup s;
        const SavedWord w = withSentence();
        WordStore &store = s.with({w});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        ai.known = false;
        ai.isReady = false;
        // Held by pointer so that it can be destroyed while its question to the AI is still open.
        auto t = std::make_unique<CardTranslator>(store, server, ai);
        Got got;
        t->autoTranslateSentence(w, 0, std::nullopt, got.sink());
        server.requests.first().done(std::nullopt);
        QCOMPARE(ai.readinessAsked.size(), 1);
        QVERIFY(got.answers.isEmpty());
        QVERIFY(ai.translations.isEmpty());
        if (goneBefore)
            t.reset();
        ai.isReady = readyOnceKnown;
        ai.readinessAsked.first()(readyOnceKnown);
        // t is null from here on in this row, so the test must return before the last check, which
        // goes through t.
        if (goneBefore) {
            QVERIFY(ai.translations.isEmpty());
            QVERIFY(got.answers.isEmpty());
            return;
        }
        if (readyOnceKnown) {
            QCOMPARE(ai.translations.size(), 1);
            ai.translations.first()(QStringLiteral("Le chat dort."));
            QCOMPARE(got.answers, (QList<std::optional<QString>>{QStringLiteral("Le chat dort.")}));
            QCOMPARE(s.onDisk().first().sentenceAuto, std::optional<QString>(QStringLiteral("Le chat dort.")));
        } else {
            QVERIFY(ai.translations.isEmpty());
            QCOMPARE(got.answers, (QList<std::optional<QString>>{std::nullopt}));
        }
        QCOMPARE(t->requestsInFlight(), 0);
    }

    // The second call for the same word and index joins the request under way instead of opening
    // its own. That one request carries both callers from the server's failure to the AI, and the
    // single AI answer reaches both sinks.
    void oneRequestPerSense()
    {
        ReviewSetup s;
        const SavedWord w = withSentence();
        WordStore &store = s.with({w});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        CardTranslator t(store, server, ai);
        Got first, second;
        t.autoTranslateSentence(w, 0, std::nullopt, first.sink());
        t.autoTranslateSentence(w, 0, std::nullopt, second.sink());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(t.requestsInFlight(), 1);
        server.requests.first().done(std::nullopt);
        QCOMPARE(ai.translations.size(), 1);
        ai.translations.first()(QStringLiteral("Le chat dort."));
        QCOMPARE(first.answers.size(), 1);
        QCOMPARE(second.answers.size(), 1);
        QCOMPARE(*second.answers.first(), QStringLiteral("Le chat dort."));
        QCOMPARE(t.requestsInFlight(), 0);
    }

    // No context is set here, unlike in withSentence(), so there is no sentence beyond the word:
    // nullopt comes back at once and the server is not asked.
    void sentenceIsTheWord()
    {
        ReviewSetup s;
        SavedWord w = old(QStringLiteral("cat"), 1);
        w.lang = QStringLiteral("en");
        WordStore &store = s.with({w});
        FakeSentenceTranslator server;
        FakeReviewAI ai;
        CardTranslator t(store, server, ai);
        Got got;
        t.autoTranslateSentence(w, 0, std::nullopt, got.sink());
        QCOMPARE(got.answers, (QList<std::optional<QString>>{std::nullopt}));
        QVERIFY(server.requests.isEmpty());
    }

    void meaningInTranslation_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<bool>("rendered");
        // The bracket is left out of the comparison: the translation holds to eat but no meal.
        QTest::addRow("bracket and prefix") << "to eat rice" << "to eat (a meal)" << true;
        // A meaning too short to look for counts as rendered, though a x is nowhere in the
        // translation; otherwise such a word would call for a second opinion each time.
        QTest::addRow("too short") << "nothing" << "a x" << true;
        QTest::addRow("missing") << "The feline sleeps." << "cat" << false;
        // The whole meaning isn't in the translation, but it is once the leading to is taken off.
        QTest::addRow("two prefixes") << "the house" << "to the house" << true;
    }
    void meaningInTranslation()
    {
        QFETCH(QString, translation);
        QFETCH(QString, meaning);
        QFETCH(bool, rendered);
        QCOMPARE(CardTranslator::meaningInTranslation(translation, meaning), rendered);
    }

    void cardMeaning()
    {
        TestPlatform p;
        p.install();
        p.defaults->setString(QStringLiteral("appLanguage"), QStringLiteral("fr"));
        SavedWord w = SavedWord::make(QStringLiteral("吃"), QStringLiteral("zh"), QStringLiteral("to eat; to have a meal"),
                                      QString());
        // The second and third entries equal manger once the bracket and the case are ignored.
        // Four different glosses, up to bouffer, then fill the line and avaler is dropped.
        const auto glosses = [](const QString &) {
            return QStringList{"manger", "Manger (nom)", "MANGER", "prendre un repas", "dîner", "bouffer", "avaler"};
        };
        QCOMPARE(CardTranslator::cardMeaning(w, 1, w.definition, glosses), w.definition);
        const std::optional<QString> defLang = Loc::definitionLang(QStringLiteral("zh"));
        // The expected line is French, so it is compared when French is the definition language
        // for zh.
        if (defLang == QStringLiteral("fr"))
            QCOMPARE(CardTranslator::cardMeaning(w, 0, w.definition, glosses),
                     QStringLiteral("manger ; prendre un repas ; dîner ; bouffer"));
        // A word already in French keeps its own definition even at index 0, where the glosses
        // would otherwise come in.
        w.lang = QStringLiteral("fr");
        QCOMPARE(CardTranslator::cardMeaning(w, 0, w.definition, glosses), w.definition);
    }
};

QTEST_GUILESS_MAIN(CardTranslatorTest)
#include "tst_cardtranslator.moc"
