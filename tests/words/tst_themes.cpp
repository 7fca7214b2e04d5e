/*
 * Drives a ThemeRunner through a word store, with a clock the test moves by hand and an AI the
 * test answers itself, and checks when a request leaves, what it holds and what the answer
 * changes. A word kept in the store reaches the runner, advancing the clock lets its wait run out,
 * and the request lands in a list along with the callback that takes the answer. The last tests
 * call Themes::parse and Themes::label directly, with neither clock nor request.
 */
#include "themes.h"
#include "wordsfixture.h"

#include <QTest>

// A store whose scheduler is the runner under test, and an AI that records
// each request and answers when the test says.
struct ThemesSetup : WordsSetup
{
    struct Request
    {
        QString prompt;
        QString system;
        int maxTokens = 0;
        // The runner stays busy until the test calls this, so holding it back is how a run is kept
        // in flight.
        std::function<void(QString)> done;
    };
    QList<Request> requests;
    bool enabled = true;
    bool ready = true;
    QStringList logged;
    std::shared_ptr<ThemeRunner> runner;

    ThemesSetup()
    {
        ThemeRunner::Services s;
        // The lambdas read the fields at the moment the runner asks, so a test can flip enabled or
        // ready after construction. They hold this object's address, so a ThemesSetup must stay
        // where it was built.
        s.enabled = [this] { return enabled; };
        s.canUseAI = [this] { return ready; };
        s.ask = [this](const QString &prompt, const QString &system, int maxTokens, std::function<void(QString)> done) {
            requests.append({prompt, system, maxTokens, std::move(done)});
        };
        s.log = [this](const QString &line) { logged << line; };
        runner = std::make_shared<ThemeRunner>(nullptr, platform->clock.get(), s);
        // The runner and the store need each other: the runner is built first so that open() can
        // take it, and is given the store once open() has made one.
        open({nullptr, nullptr, nullptr, runner});
        runner->setStore(store.get());
    }
    // Adds through the store and not the runner, so the tests also cover the store telling its
    // scheduler of a new word.
    void keep(const QString &word, const QString &definition = {}, const QString &context = {})
    {
        SavedWord w = SavedWord::make(word, QStringLiteral("fr"), definition, context);
        store->add(w);
    }
};

class TestThemes : public QObject
{
    Q_OBJECT

private slots:
    void threeKeepsTwoSecondsApartStartOneRequestFiveSecondsAfterTheLast()
    {
        ThemesSetup t;
        for (int i = 0; i < 3; ++i) {
            t.keep(QStringLiteral("mot%1").arg(i));
            t.platform->clock->advance(2000);
        }
        // The keeps fall at 0, 2 and 4 s and the clock now stands at 6 s. A wait counted from the
        // first keep would have ended at 5 s, so no request here means that a later keep starts
        // the wait again.
        QCOMPARE(t.requests.size(), 0);
        t.platform->clock->advance(2999); // 4.999 s after the third
        QCOMPARE(t.requests.size(), 0);
        t.platform->clock->advance(1);
        QCOMPARE(t.requests.size(), 1);
        t.platform->clock->advance(60000);
        QCOMPARE(t.requests.size(), 1);
        // The token limit grows with the batch: 8 for each word plus 20, so 44 for these three.
        QCOMPARE(t.requests.first().maxTokens, 8 * 3 + 20);
        QCOMPARE(t.requests.first().system, Themes::systemPrompt());
    }

    void nothingIsSentWhenOffOrWithoutAI_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("ready");
        QTest::addRow("setting off") << false << true;
        QTest::addRow("no provider") << true << false;
    }
    void nothingIsSentWhenOffOrWithoutAI()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, ready);
        ThemesSetup t;
        t.enabled = enabled;
        t.ready = ready;
        t.keep(QStringLiteral("chat"));
        t.platform->clock->advance(10000);
        // The timed path has had its chance by now; the direct call checks that skipping the wait
        // does not skip the two conditions.
        t.runner->classifyUnthemed();
        QCOMPARE(t.requests.size(), 0);
        QVERIFY(!t.runner->busy());
    }

    void ninetyFiveWordsGoFortyAtATimeInStoreOrder()
    {
        ThemesSetup t;
        // The long definition and the long sentence go to mot95 and mot94 because the newest words
        // come first: both land in the first batch, and so in the prompt compared with the golden
        // file.
        for (int i = 1; i <= 95; ++i)
            t.keep(QStringLiteral("mot%1").arg(i), i == 95 ? QStringLiteral("une définition bien plus longue que quarante caractères")
                                                           : QString(),
                   i == 94 ? QStringLiteral("Une phrase où le mot apparaît, qui dépasse nettement les quatre-vingts caractères.")
                           : QString());
        t.platform->clock->advance(5000);
        QCOMPARE(t.requests.size(), 1);
        QFile golden(QStringLiteral(ORLYN_TEST_DATA "/words/themes-prompt.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(t.requests.first().prompt, QString::fromUtf8(golden.readAll()));
        // Words 1 to 40 of the store: the newest kept first.
        QList<SavedWord> batch = t.store->words().mid(0, 40);
        QCOMPARE(batch.first().word, QStringLiteral("mot95"));
        // An answer that sorts some of them: the follow-up 3 s later sends the
        // first forty still unsorted.
        t.requests.first().done(QStringLiteral("1: nature\n2: voyage"));
        QCOMPARE(t.logged, QStringList{QStringLiteral("thèmes : 2/40 mots classés")});
        QCOMPARE(t.store->words().at(0).theme, std::optional<QString>(QStringLiteral("nature")));
        t.platform->clock->advance(2999);
        QCOMPARE(t.requests.size(), 1);
        t.platform->clock->advance(1);
        QCOMPARE(t.requests.size(), 2);
        // mot95 and mot94 now have themes, so mot93 moves up to number 1 and the second batch runs
        // down to mot54. Numbers belong to one request and mean nothing in the next.
        QVERIFY(t.requests.at(1).prompt.contains(QStringLiteral("\n1. mot93")));
        QVERIFY(!t.requests.at(1).prompt.contains(QStringLiteral(". mot95")));
    }

    void aFailedOrEmptyAnswerWritesNothingAndEndsTheChain_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addRow("an error text") << QStringLiteral("⚠️ 1: nature");
        // Neither line can be read: the first has no colon and the second a number below 1.
        QTest::addRow("nothing readable") << QStringLiteral("4. nature\n0: nature");
        QTest::addRow("empty") << QString();
    }
    void aFailedOrEmptyAnswerWritesNothingAndEndsTheChain()
    {
        QFETCH(QString, answer);
        ThemesSetup t;
        t.keep(QStringLiteral("chat"));
        t.platform->clock->advance(5000);
        QCOMPARE(t.requests.size(), 1);
        QVERIFY(t.runner->busy());
        // Comparing the saved file byte for byte also catches a rewrite that would leave the theme
        // unset but alter something else.
        const QByteArray before = t.file();
        t.requests.first().done(answer);
        QVERIFY(!t.runner->busy());
        QCOMPARE(t.file(), before);
        QVERIFY(!t.store->words().first().theme);
        QCOMPARE(t.logged, QStringList{QStringLiteral("thèmes : réponse IA illisible")});
        // The word is still unsorted, yet no follow-up comes, unlike the one sent 3 s after a
        // readable answer. An AI that keeps failing is therefore not asked in a loop.
        t.platform->clock->advance(60000);
        QCOMPARE(t.requests.size(), 1);
    }

    void neverTwoRunsAtOnce()
    {
        ThemesSetup t;
        t.keep(QStringLiteral("chat"));
        t.runner->classifyUnthemed();
        // The first request is still unanswered, so this call must be dropped and not sent beside
        // it.
        t.runner->classifyUnthemed();
        QCOMPARE(t.requests.size(), 1);
    }

    void parsingAnswerLines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("number"); // 0 when nothing is set
        QTest::addColumn<QString>("theme");
        QTest::addRow("accent, capital, full stop") << QStringLiteral("3 : Société.") << 3 << QStringLiteral("societe");
        QTest::addRow("bold number") << QStringLiteral("**2**: Voyage") << 2 << QStringLiteral("voyage");
        QTest::addRow("autre") << QStringLiteral("1: autre") << 1 << QStringLiteral("autre");
        QTest::addRow("capitals") << QStringLiteral("1:SANTE") << 1 << QStringLiteral("sante");
        QTest::addRow("capital and accent") << QStringLiteral("1: Santé") << 1 << QStringLiteral("sante");
        QTest::addRow("no colon") << QStringLiteral("4. nature") << 0 << QString();
        QTest::addRow("dash, no colon") << QStringLiteral("1 - sante") << 0 << QString();
        QTest::addRow("number below 1") << QStringLiteral("0: nature") << 0 << QString();
        QTest::addRow("number above the batch") << QStringLiteral("5: nature") << 0 << QString();
        QTest::addRow("no numeral") << QStringLiteral("x: nature") << 0 << QString();
        QTest::addRow("a label, not an id") << QStringLiteral("2: vie quotidienne") << 0 << QString();
        QTest::addRow("two colons") << QStringLiteral("1: nature: météo") << 0 << QString();
        // The digit is an Arabic-Indic three, which would be within the batch if it were read as a
        // number; ASCII digits alone count.
        QTest::addRow("other numerals") << QStringLiteral("٣: nature") << 0 << QString();
    }
    void parsingAnswerLines()
    {
        QFETCH(QString, line);
        QFETCH(int, number);
        QFETCH(QString, theme);
        QList<SavedWord> batch;
        for (int i = 0; i < 4; ++i)
            batch << SavedWord::make(QStringLiteral("w%1").arg(i), QStringLiteral("fr"), {}, {});
        const QHash<QUuid, QString> map = Themes::parse(line, batch);
        if (number == 0) {
            QVERIFY(map.isEmpty());
        } else {
            QCOMPARE(map.size(), 1);
            // Answer numbers start at 1 and list positions at 0, so "3 : Société." belongs to
            // batch.at(2).
            QCOMPARE(map.value(batch.at(number - 1).id), theme);
        }
    }

    void theLaterLineForANumberWins()
    {
        QList<SavedWord> batch{SavedWord::make(QStringLiteral("w"), QStringLiteral("fr"), {}, {})};
        QCOMPARE(Themes::parse(QStringLiteral("1: nature\n1: voyage"), batch).value(batch.first().id),
                 QStringLiteral("voyage"));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addRow("sante") << QStringLiteral("sante") << QStringLiteral("🩺 Santé et corps");
        // The variation selector after the swords is invisible in an editor, so it is written as
        // an escape; without it the comparison would fail.
        QTest::addRow("histoire") << QStringLiteral("histoire") << QStringLiteral("⚔\uFE0F Histoire et armée");
        QTest::addRow("autre") << QStringLiteral("autre") << QStringLiteral("🔖 Autre");
        QTest::addRow("empty") << QString() << QStringLiteral("🔖 Autre");
        // The lookup is exact: parse() has already turned "Santé" into "sante", so an id with a
        // capital is unknown here and gets the fallback label.
        QTest::addRow("capital") << QStringLiteral("Sante") << QStringLiteral("🔖 Autre");
    }
    void labels()
    {
        QFETCH(QString, id);
        QFETCH(QString, label);
        WordsSetup setup;
        QCOMPARE(Themes::label(id), label);
    }
};

QTEST_GUILESS_MAIN(TestThemes)
#include "tst_themes.moc"
