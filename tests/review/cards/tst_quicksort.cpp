/*
 * Puts saved words through QuickSort, which offers the new ones one at a time and files each by a
 * key from 1 to 3. An answer goes to the store at once, moves current() on and becomes last(), the
 * one answer undo() can take back. The tests read the result from disk.
 */
#include "quicksort.h"
#include "reviewfixture.h"

#include <QtTest>

using namespace ReviewFixture;

// The quick sort of new words: which words, in what order, the three answers
// and the one undo.
class QuickSortTest : public QObject
{
    Q_OBJECT

    static QStringList texts(const QList<SavedWord> &words)
    {
        QStringList out;
        for (const SavedWord &w : words)
            out << w.word;
        return out;
    }

private slots:
    // Order is by hits first, then by age: thrice leads with 3 hits though it is the newest, then
    // come 9, 5 and 3 days. A triaged flag set to false counts like an absent one, while a true
    // flag, an archive mark or being made by old(), even at step 0, keeps a word out.
    void whichWords()
    {
        ReviewSetup s;
        SavedWord once = word(QStringLiteral("once"), 5);
        SavedWord thrice = word(QStringLiteral("thrice"), 1);
        thrice.hits = 3;
        SavedWord older = word(QStringLiteral("older"), 9);
        SavedWord falseTriaged = word(QStringLiteral("untriaged"), 3);
        falseTriaged.triaged = false;
        SavedWord triaged = word(QStringLiteral("triaged"), 3);
        triaged.triaged = true;
        SavedWord stepZero = old(QStringLiteral("step0"), 0);
        SavedWord archived = word(QStringLiteral("archived"));
        archived.archived = QStringLiteral("useless");
        WordStore &store = s.with({once, thrice, older, falseTriaged, triaged, stepZero, archived});
        QuickSort sort(store);
        QCOMPARE(texts(sort.newWords()), (QStringList{"thrice", "older", "once", "untriaged"}));
    }

    // The store does hold a word, but one already in review, so there is nothing to sort.
    void emptyStoreIsFinished()
    {
        ReviewSetup s;
        WordStore &store = s.with({old(QStringLiteral("a"), 1)});
        QuickSort sort(store);
        QVERIFY(!sort.current());
        QCOMPARE(sort.sortedNow(), 0);
    }

    void answers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("archived");
        QTest::addColumn<bool>("triaged");
        QTest::addRow("1 known") << 1 << "known" << false;
        QTest::addRow("2 to learn") << 2 << "" << true;
        QTest::addRow("3 useless") << 3 << "useless" << false;
    }
    void answers()
    {
        QFETCH(int, key);
        QFETCH(QString, archived);
        QFETCH(bool, triaged);
        ReviewSetup s;
        WordStore &store = s.with({word(QStringLiteral("a"), 3), word(QStringLiteral("b"), 2)});
        const QByteArray before = s.file();
        QuickSort sort(store);
        // An unknown key is refused and leaves a in place, so the next key still applies to it.
        QVERIFY(!sort.answerKey(4));
        QVERIFY(sort.answerKey(key));
        const SavedWord a = s.onDisk().first();
        QCOMPARE(a.archived.value_or(QString()), archived);
        QCOMPARE(a.triaged.value_or(false), triaged);
        // Known also moves the next review a year off: 365 * 86400 is 31,536,000 seconds.
        if (key == 1)
            QCOMPARE(*a.reviewDue, RefDate::now() + 365 * 86400.0);
        QCOMPARE(sort.sortedNow(), 1);
        QCOMPARE(sort.current()->word, QStringLiteral("b"));
        QCOMPARE(sort.last()->word, QStringLiteral("a"));
        sort.undo();
        QCOMPARE(s.file(), before);
        QCOMPARE(sort.sortedNow(), 0);
        QVERIFY(!sort.last());
        QCOMPARE(sort.current()->word, QStringLiteral("a"));
    }

    void onlyTheLastUndoes()
    {
        ReviewSetup s;
        WordStore &store = s.with({word(QStringLiteral("a"), 3), word(QStringLiteral("b"), 2)});
        QuickSort sort(store);
        sort.answerKey(3);
        sort.answerKey(1);
        // Takes back the 1 given to b and empties last(), so the 3 given to a stays and two sorted
        // becomes one.
        sort.undo();
        QCOMPARE(sort.sortedNow(), 1);
        QVERIFY(!sort.last());
        QCOMPARE(s.onDisk().at(0).archived, std::optional<QString>(QStringLiteral("useless")));
        QCOMPARE(s.onDisk().at(1).archived, std::nullopt);
    }

    void explanationSaysAYear()
    {
        TestPlatform p;
        p.install();
        // The text has to agree with the 365 days that key 1 sets.
        QVERIFY(QuickSort::explanation().contains(QStringLiteral("dans un an")));
        QVERIFY(!QuickSort::explanation().contains(QStringLiteral("3 mois")));
    }
};

QTEST_GUILESS_MAIN(QuickSortTest)
#include "tst_quicksort.moc"
