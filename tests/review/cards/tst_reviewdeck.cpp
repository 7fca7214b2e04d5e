/*
 * Checks which saved words make up the review deck, in what order, and the menus and count line
 * built around it. Some tests call the static functions of ReviewDeck directly; others go through
 * ReviewSession, which takes its filters from the platform's defaults, so those are written before
 * the session is created. Grading through the session also raises the day's counts in ReviewDay,
 * and these limit the next deck.
 */
#include "loc.h"
#include "reviewday.h"
#include "reviewdeck.h"
#include "reviewfixture.h"
#include "reviewsession.h"
#include "usage.h"

#include <QtTest>

using namespace ReviewFixture;

// The deck under the deck choice, the filters and the daily caps.
class ReviewDeckTest : public QObject
{
    Q_OBJECT

    static QStringList texts(const QList<SavedWord> &deck)
    {
        QStringList out;
        for (const SavedWord &w : deck)
            out << w.word;
        return out;
    }

private slots:
    // 65 words are ready, but a day takes 40 old ones and 10 new ones, so the deck holds 50. Old
    // words come first, and inside each group the longest waiting: old0, due 50 days ago, leads,
    // and new0, kept 40 days ago, opens the new ones.
    void todayUnderTheCaps()
    {
        ReviewSetup s;
        QList<SavedWord> words;
        // Old words due from 50 days ago to 1, new words kept from 40 to 26 days ago.
        for (int i = 0; i < 50; ++i)
            words << old(QStringLiteral("old%1").arg(i), 1, 50 - i);
        for (int i = 0; i < 15; ++i)
            words << word(QStringLiteral("new%1").arg(i), 40 - i);
        WordStore &store = s.with(words);
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);

        QList<SavedWord> deck = session.deck();
        QCOMPARE(deck.size(), 50);
        QStringList expected;
        for (int i = 0; i < 40; ++i)
            expected << QStringLiteral("old%1").arg(i);
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("new%1").arg(i);
        QCOMPARE(texts(deck), expected);

        // Grading the 50 uses up both caps, so the deck is empty though words remain: 10 old and 5
        // new, the 15 that waiting() counts without regard to the caps.
        for (int i = 0; i < 50; ++i)
            session.answerCurrent(4);
        QVERIFY(session.deck().isEmpty());
        QCOMPARE(ReviewDeck::waiting(store), 15);
        QCOMPARE(ReviewDay::doneOld(), 40);
        QCOMPARE(ReviewDay::doneNew(), 10);
        QCOMPARE(session.doneToday(), 50);
    }

    void overTheOldCap()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 2), word(QStringLiteral("b"))});
        // 45 done is past the cap of 40. The room left must come to none, not to minus 5, and the
        // new word still gets in because it has its own cap.
        for (int i = 0; i < 45; ++i)
            ReviewDay::addOld();
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        QCOMPARE(texts(session.deck()), QStringList{QStringLiteral("b")});
    }

    void noSuchMastery()
    {
        ReviewSetup s;
        WordStore &store = s.with({word(QStringLiteral("a")), old(QStringLiteral("b"), 6)});
        // A saved choice that matches no word gives an empty deck, with filtered() true to tell it
        // from a day that is finished.
        s.platform->defaults->setString(QStringLiteral("reviewConf"), QStringLiteral("m9"));
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults);
        QVERIFY(session.deck().isEmpty());
        QVERIFY(session.settings().filtered());
        QCOMPARE(Loc::t(QStringLiteral("Aucune phrase pour ce choix.")), QStringLiteral("Aucune phrase pour ce choix."));
        // Resets the choice in the session and in the defaults; changing just the session would
        // bring m9 back at the next start.
        session.showAll();
        QCOMPARE(session.settings().conf, QStringLiteral("due"));
        QCOMPARE(s.platform->defaults->string(QStringLiteral("reviewConf")), QStringLiteral("due"));
        QCOMPARE(session.deck().size(), 2);
    }

    void filters_data()
    {
        QTest::addColumn<QString>("conf");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QStringList>("deck");
        // Words: w (a word), p (a phrase of the film), s (a structure themed food),
        // k (known), u (useless), x (a word of kind "other").
        QTest::addRow("today") << "due" << "" << "" << "" << QStringList{"k", "w", "p", "s", "x"};
        // The type mot takes x as well: a kind that is neither phrase nor structure counts as a
        // word.
        QTest::addRow("words") << "due" << "mot" << "" << "" << QStringList{"k", "w", "x"};
        QTest::addRow("phrases") << "due" << "phrase" << "" << "" << QStringList{"p"};
        QTest::addRow("structures") << "due" << "structure" << "" << "" << QStringList{"s"};
        QTest::addRow("work") << "due" << "" << "Film" << "" << QStringList{"p"};
        QTest::addRow("theme") << "due" << "" << "" << "cuisine" << QStringList{"s"};
        QTest::addRow("all keeps known, drops useless") << "all" << "" << "" << "" << QStringList{"k", "w", "p", "s", "x"};
        // k is made at step 2, yet being known places it in this mastery.
        QTest::addRow("blue") << "m5" << "" << "" << "" << QStringList{"k"};
        QTest::addRow("new") << "m0" << "" << "" << "" << QStringList{"w", "p", "s", "x"};
    }
    void filters()
    {
        QFETCH(QString, conf);
        QFETCH(QString, type);
        QFETCH(QString, source);
        QFETCH(QString, theme);
        QFETCH(QStringList, deck);
        ReviewSetup s;
        SavedWord w = word(QStringLiteral("w"), 10);
        SavedWord p = word(QStringLiteral("p"), 9);
        p.kind = QStringLiteral("phrase");
        p.source = QStringLiteral("Film");
        SavedWord st = word(QStringLiteral("s"), 8);
        st.kind = QStringLiteral("structure");
        st.theme = QStringLiteral("cuisine");
        // Graded before and now due, so it comes ahead of the new words in the decks it shares
        // with them. Known does not take it out of the deck as useless does.
        SavedWord k = old(QStringLiteral("k"), 2, 20);
        k.archived = QStringLiteral("known");
        SavedWord u = word(QStringLiteral("u"), 7);
        u.archived = QStringLiteral("useless");
        SavedWord x = word(QStringLiteral("x"), 6);
        x.kind = QStringLiteral("other");
        WordStore &store = s.with({w, p, st, k, u, x});
        ReviewSettings settings;
        settings.conf = conf;
        settings.type = type;
        settings.source = source;
        settings.theme = theme;
        QCOMPARE(texts(ReviewDeck::build(store, settings, {}, {})), deck);
        // Anything other than due with three empty filters counts as filtered. That includes all,
        // although here it shows the same words as due.
        QCOMPARE(settings.filtered(), !(conf == "due" && type.isEmpty() && source.isEmpty() && theme.isEmpty()));
    }

    void menusOverTheWholeStore()
    {
        ReviewSetup s;
        SavedWord a = word(QStringLiteral("a"));
        a.source = QStringLiteral("Zorro");
        a.theme = QStringLiteral("autre");
        SavedWord b = word(QStringLiteral("b"));
        b.source = QStringLiteral("Amélie");
        b.theme = QStringLiteral("voyage");
        b.archived = QStringLiteral("useless");
        SavedWord c = old(QStringLiteral("c"), 6);
        c.source = QStringLiteral("Zorro");
        WordStore &store = s.with({a, b, c});
        // Works are listed once each and sorted, and the useless word still brings in Amélie.
        QCOMPARE(ReviewDeck::works(store.words()), (QStringList{"Amélie", "Zorro"}));
        // Themes follow the order of the given list, without those no word has, so cuisine is
        // missing; autre is not in the list and goes last.
        QCOMPARE(ReviewDeck::themes(store.words(), {"cuisine", "voyage"}), (QStringList{"voyage", "autre"}));
        const std::array<qint64, 6> counts = ReviewDeck::masteryCounts(store.words());
        QCOMPARE(counts[0], 2); // the useless word counts too
        // c, made at step 6, falls in the last of the slots 0 to 5.
        QCOMPARE(counts[5], 1);
    }

    // The minutes fit three cards a minute, rounded down, and at least 1: 5 cards give 1, 6 give 2
    // and 100 give 33.
    void countLine_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("line");
        QTest::addRow("one") << 1 << 1 << "fr" << "1 mot à relire · environ 1 min";
        QTest::addRow("one, in English") << 1 << 1 << "en" << "1 word to review · about 1 min";
        QTest::addRow("two") << 2 << 1 << "fr" << "2 mots à relire · environ 1 min";
        QTest::addRow("two, in English") << 2 << 1 << "en" << "2 words to review · about 1 min";
        QTest::addRow("three") << 3 << 1 << "fr" << "3 mots à relire · environ 1 min";
        QTest::addRow("six") << 6 << 2 << "fr" << "6 mots à relire · environ 2 min";
        // Russian and Polish put the number after a colon, which spares the noun from agreeing
        // with it.
        QTest::addRow("two, in Russian") << 2 << 1 << "ru" << "Слов к повторению: 2 · примерно 1 мин";
        QTest::addRow("five, in Polish") << 5 << 1 << "pl" << "Słowa do powtórki: 5 · około 1 min";
        QTest::addRow("a hundred") << 100 << 33 << "fr" << "100 mots à relire · environ 33 min";
    }
    void countLine()
    {
        QFETCH(int, cards);
        QFETCH(int, minutes);
        QFETCH(QString, ui);
        QFETCH(QString, line);
        TestPlatform p;
        p.defaults->setString(QStringLiteral("uiLang"), ui);
        p.install();
        QCOMPARE(ReviewDeck::minutes(cards), minutes);
        QCOMPARE(ReviewDeck::countLine(cards), line);
    }

    // On appear() a saved work or theme that no word carries is dropped, as it would leave the
    // deck empty. The type is kept, even though a isn't marked as a phrase.
    void appearDropsStaleFilters()
    {
        ReviewSetup s;
        SavedWord a = word(QStringLiteral("a"));
        a.source = QStringLiteral("Film");
        WordStore &store = s.with({a});
        s.platform->defaults->setString(QStringLiteral("reviewSource"), QStringLiteral("Gone"));
        s.platform->defaults->setString(QStringLiteral("reviewTheme"), QStringLiteral("cuisine"));
        s.platform->defaults->setString(QStringLiteral("reviewType"), QStringLiteral("phrase"));
        // Declared before the session, since the callback holds it by reference.
        int classified = 0;
        ReviewNeighbours n;
        n.classifyUnthemed = [&] { ++classified; };
        ReviewSession session(store, *s.platform->clock, *s.platform->defaults, n);
        session.appear();
        QCOMPARE(session.settings().source, QString());
        QCOMPARE(session.settings().theme, QString());
        QCOMPARE(session.settings().type, QStringLiteral("phrase"));
        // The stored filter is cleared as well, so it doesn't return with the next session.
        QCOMPARE(s.platform->defaults->string(QStringLiteral("reviewSource")), QString(""));
        QCOMPARE(classified, 1);
        QCOMPARE(Usage::count(QStringLiteral("ruzera")), 1);
    }
};

QTEST_GUILESS_MAIN(ReviewDeckTest)
#include "tst_reviewdeck.moc"
