/*
 * Checks how the word store picks, counts, orders and updates words due for review. The tests of
 * answers and of undo act through the store and then look at the file on disk, so a change held
 * only in memory fails. Most cases come from tables: a function ending in _data fills the rows,
 * and Qt Test runs the function of the same name once per row. Each of these runs builds its own
 * setup. Due dates are seconds held as doubles, set relative to a now that is read before the
 * store is asked.
 */
#include "reviewday.h"
#include "reviewrhythm.h"
#include "wordsfixture.h"

#include <QTest>

using namespace WordsFixture;

namespace {
constexpr double kHour = 3600;
constexpr double kDay = 86400;

// Keeps the order of the list, so one comparison checks both which words came back and in what
// order.
QStringList wordsOf(const QList<SavedWord> &list)
{
    QStringList out;
    for (const SavedWord &w : list)
        out << w.word;
    return out;
}
} // namespace

class ReviewScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    void dueWords_data()
    {
        // Each word: kept hours ago, due in hours (NaN: never scheduled), archive mark.
        QTest::addColumn<QList<double>>("keptHoursAgo");
        QTest::addColumn<QList<double>>("dueInHours");
        QTest::addColumn<QStringList>("archived");
        QTest::addColumn<QStringList>("due");
        // NaN marks "no due date" because negative numbers are real values here: -1 means due an
        // hour ago. It equals nothing, not even itself, so the test must ask qIsNaN.
        const double never = qQNaN();
        QTest::addRow("23 h not due, 24 h due") << QList<double>{23, 24} << QList<double>{never, never}
                                                << QStringList{"", ""} << QStringList{"w1"};
        // All three were kept long enough ago. w0 is 100 h overdue but marked useless, w2 is due
        // only in 10 h, so w1 alone remains.
        QTest::addRow("useless never, known once passed")
            << QList<double>{500, 500, 500} << QList<double>{-100, -50, 10} << QStringList{"useless", "known", "known"}
            << QStringList{"w1"};
        // Sorted by due date, or by the date kept (without the added day).
        QTest::addRow("never scheduled sorts by its date")
            << QList<double>{30, 200} << QList<double>{never, -1} << QStringList{"", ""} << QStringList{"w0", "w1"};
        // w2 has the earliest key, -6 h. w0 and w1 tie at -5 h and must stay in list order, which
        // an unstable sort would not promise.
        QTest::addRow("equal keys keep list order")
            << QList<double>{100, 100, 100} << QList<double>{-5, -5, -6} << QStringList{"", "", ""}
            << QStringList{"w2", "w0", "w1"};
    }
    void dueWords()
    {
        QFETCH(QList<double>, keptHoursAgo);
        QFETCH(QList<double>, dueInHours);
        QFETCH(QStringList, archived);
        QFETCH(QStringList, due);
        WordsSetup s;
        WordStore &store = s.open();
        const double now = RefDate::now();
        QList<SavedWord> list;
        for (int i = 0; i < keptHoursAgo.size(); ++i) {
            // The name carries the row's index: the "due" column refers to the words as w0, w1 and
            // so on.
            SavedWord w = word(QStringLiteral("w%1").arg(i), QStringLiteral("fr"), keptHoursAgo[i] * kHour);
            if (!qIsNaN(dueInHours[i]))
                w.reviewDue = now + dueInHours[i] * kHour;
            if (!archived[i].isEmpty())
                w.archived = archived[i];
            list << w;
        }
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            store.add(*it); // added in reverse: the store lists them in order
        // Checks the premise of the rows on order: if w0 were not first in the store, the row on
        // equal keys would prove nothing.
        QCOMPARE(wordsOf(store.words()).first(), QStringLiteral("w0"));
        QCOMPARE(wordsOf(store.dueWords()), due);
    }

    // The count depends on the words and on the day's tally in ReviewDay, which is kept outside
    // the store: the second half changes the tally only, and the count still moves.
    void todayCountUnderTheCaps()
    {
        WordsSetup s;
        QList<SavedWord> list;
        for (int i = 0; i < 50; ++i) {
            SavedWord w = word(QStringLiteral("old%1").arg(i), QStringLiteral("fr"), 2 * kDay);
            // A step and a passed due date set these 50 apart from the 20 words below, which have
            // neither and are due by their age of two days.
            w.reviewStep = 1;
            w.reviewDue = RefDate::now() - 10;
            list << w;
        }
        for (int i = 0; i < 20; ++i)
            list << word(QStringLiteral("new%1").arg(i), QStringLiteral("fr"), 2 * kDay);
        // The file is written before the store is opened, so the store starts with the 70 words
        // instead of taking 70 additions.
        QVERIFY(writeFile(s.path(), SavedWordFile::encode(list)));
        WordStore &store = s.open();
        QCOMPARE(store.todayQueueCount(store.dueWords()).today, 50);
        QCOMPARE(store.todayQueueCount(store.dueWords()).waiting, 20);
        // The review start card's count, taken without copying the due words.
        QCOMPARE(store.todayCount(), 50);
        for (int i = 0; i < 45; ++i)
            ReviewDay::addOld();
        ReviewDay::addNew();
        // The tally of 45 old and 1 new leaves 9. Taking both from a single total of 50 would give
        // 50 - 46 = 4, so the two kinds are not simply subtracted together.
        QCOMPARE(store.todayCount(), 9);
    }

    void reviewOrder_data()
    {
        QTest::addColumn<QString>("triagedA"); // "", "true", "false"
        QTest::addColumn<qint64>("hitsA");
        QTest::addColumn<double>("dueA");
        QTest::addColumn<QString>("triagedB");
        QTest::addColumn<qint64>("hitsB");
        QTest::addColumn<double>("dueB");
        QTest::addColumn<bool>("aFirst");
        // A has fewer hits and the later due date, and still comes first: triage outweighs both.
        QTest::addRow("triaged with 1 hit before untriaged with 9") << "true" << qint64(1) << 10.0 << "" << qint64(9) << 1.0 << true;
        QTest::addRow("absent and false triage are equal: hits decide") << "" << qint64(2) << 10.0 << "false" << qint64(3) << 1.0 << false;
        QTest::addRow("equal hits: earlier due first") << "false" << qint64(2) << 1.0 << "" << qint64(2) << 10.0 << true;
        // A sort needs a strict order. A comparison that answered true for equal words would break
        // the sort's contract.
        QTest::addRow("the same word is not before itself") << "" << qint64(1) << 1.0 << "" << qint64(1) << 1.0 << false;
    }
    void reviewOrder()
    {
        QFETCH(QString, triagedA);
        QFETCH(qint64, hitsA);
        QFETCH(double, dueA);
        QFETCH(QString, triagedB);
        QFETCH(qint64, hitsB);
        QFETCH(double, dueB);
        QFETCH(bool, aFirst);
        TestPlatform p;
        p.install();
        // An empty text leaves triaged unset, which is not the same stored value as false, though
        // the order must treat them alike.
        auto make = [](const QString &t, qint64 hits, double due) {
            SavedWord w = word(QStringLiteral("x"));
            if (!t.isEmpty())
                w.triaged = t == QLatin1String("true");
            w.hits = hits;
            w.reviewDue = due;
            return w;
        };
        QCOMPARE(SavedWord::reviewOrder(make(triagedA, hitsA, dueA), make(triagedB, hitsB, dueB)), aFirst);
    }

    void answers_data()
    {
        QTest::addColumn<QString>("action"); // grade N, reread, known, useless, triage
        QTest::addColumn<int>("step");       // -1: never reviewed
        QTest::addColumn<QString>("archived");
        QTest::addColumn<double>("dueInDays"); // NaN: never scheduled
        QTest::addColumn<int>("newStep");      // -1: absent
        QTest::addColumn<double>("newDueInDays");
        QTest::addColumn<QString>("newArchived");
        QTest::addColumn<qint64>("reviews");
        const double never = qQNaN();
        QTest::addRow("grade 5, never reviewed") << "grade 5" << -1 << "" << never << 2 << 7.0 << "" << qint64(1);
        // An early answer does not climb: step 3, due only in 5 days, stays at 3 and gets 16 days
        // counted from now, not from the old due date.
        QTest::addRow("grade 4 before due: no higher, same rung") << "grade 4" << 3 << "" << 5.0 << 3 << 16.0 << "" << qint64(1);
        QTest::addRow("grade 3 on known keeps the mark") << "grade 3" << 6 << "known" << -1.0 << 6 << 365.0 << "known" << qint64(1);
        // From step 6 the word drops to 5 and returns after one day, losing "known". Grade 3 in
        // the row above changes neither step nor mark.
        QTest::addRow("grade 2 on known removes it") << "grade 2" << 6 << "known" << -1.0 << 5 << 1.0 << "" << qint64(1);
        QTest::addRow("grade 1 on useless keeps it") << "grade 1" << 2 << "useless" << -1.0 << 1 << 600.0 / 86400 << "useless" << qint64(1);
        QTest::addRow("re-read, never reviewed: a day, no step") << "reread" << -1 << "" << never << -1 << 1.0 << "" << qint64(0);
        QTest::addRow("re-read at step 3") << "reread" << 3 << "" << -1.0 << 3 << 16.0 << "" << qint64(0);
        QTest::addRow("known, never reviewed") << "known" << -1 << "" << never << 6 << 365.0 << "known" << qint64(0);
        QTest::addRow("useless leaves the rest") << "useless" << 2 << "" << 3.0 << 2 << 3.0 << "useless" << qint64(0);
    }
    // Gives one answer to one stored word, then compares the record read from disk with the row.
    // Absent numbers show as -1 for the step and 0 for the counters.
    void answers()
    {
        QFETCH(QString, action);
        QFETCH(int, step);
        QFETCH(QString, archived);
        QFETCH(double, dueInDays);
        QFETCH(int, newStep);
        QFETCH(double, newDueInDays);
        QFETCH(QString, newArchived);
        QFETCH(qint64, reviews);
        WordsSetup s;
        WordStore &store = s.open();
        SavedWord w = word(QStringLiteral("mot"), QStringLiteral("fr"), 10 * kDay);
        if (step >= 0)
            w.reviewStep = step;
        if (!archived.isEmpty())
            w.archived = archived;
        const double now = RefDate::now();
        if (!qIsNaN(dueInDays))
            w.reviewDue = now + dueInDays * kDay;
        store.add(w);
        const SavedWord before = store.words().first();
        std::optional<SavedWord> returned;
        // The grade is the last character of the action, so "grade 5" gives 5; only one digit can
        // be read.
        if (action.startsWith(QLatin1String("grade")))
            store.grade(w.id, action.back().digitValue());
        else if (action == QLatin1String("reread"))
            store.markReread(w.id);
        else
            returned = store.archive(w.id, action == QLatin1String("known"));
        const SavedWord after = s.onDisk().first();
        QCOMPARE(after.reviewStep.value_or(-1), qint64(newStep));
        QVERIFY(after.reviewDue.has_value());
        // The due date has gone through divisions and multiplications by 86400, such as 600 /
        // 86400 days, so a hundredth of a second is allowed.
        QVERIFY(qAbs(*after.reviewDue - (now + newDueInDays * kDay)) < 0.01);
        QCOMPARE(after.archived.value_or(QString()), newArchived);
        QCOMPARE(after.reviews.value_or(0), reviews);
        // Compared exactly, unlike the due date: the clock must stand still during the test, and
        // the file must keep every digit.
        QCOMPARE(after.lastSeen, std::optional<double>(now));
        const bool turns = action.startsWith(QLatin1String("grade")) || action == QLatin1String("reread");
        // Only a grade or a re-read moves on to the next sense; archiving leaves the turn alone.
        QCOMPARE(after.senseTurn.value_or(0), turns ? 1 : 0);
        if (action == QLatin1String("known"))
            QCOMPARE(after.confidence, std::optional<qint64>(5));
        // Archiving hands back the record as it was before the mark, which is what undo needs.
        if (returned)
            QCOMPARE(*returned, before);
    }

    void undo()
    {
        WordsSetup s;
        WordStore &store = s.open();
        store.add(word(QStringLiteral("a")));
        const QUuid id = store.words().first().id;
        const QByteArray original = s.file();
        const auto before = store.archive(id, true);
        QVERIFY(before.has_value());
        // A second change after the archiving: restore must put the whole record back, so this
        // mark has to vanish as well.
        store.markTriaged(id);
        QCOMPARE(s.onDisk().first().triaged, std::optional<bool>(true));
        store.restore(*before, std::nullopt);
        QCOMPARE(s.file(), original);
        QCOMPARE(store.archive(QUuid::createUuid(), false), std::nullopt);
        // A word no longer kept is not put back, and nothing is written.
        store.removeWords({id});
        // Taken after the removal, so that equal bytes below show the refused restore changed
        // nothing on disk.
        const QByteArray empty = s.file();
        store.restore(*before, std::nullopt);
        QVERIFY(store.words().isEmpty());
        QCOMPARE(s.file(), empty);
    }
};

QTEST_GUILESS_MAIN(ReviewScheduleTest)
#include "tst_reviewschedule.moc"
