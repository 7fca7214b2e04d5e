/*
 * Checks the day counters, the daily limits on reviews and the reminder shown at start. All three
 * read the stored defaults and the current day, so every row begins with empty defaults, no toasts
 * and a clock set to 9:00 on 10 March 2026. The tests write state under the keys that the code
 * itself uses, make the call, then compare the results and, where it matters, what was stored.
 */
#include "dailyreview.h"
#include "daykey.h"
#include "reviewday.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>

class ReviewDayTest : public QObject
{
    Q_OBJECT
    TestPlatform m_platform;

    UserDefaults &defaults() { return *m_platform.defaults; }
    void clear()
    {
        // Empties the store completely, so that a counter or a "shown" mark left by one row can't
        // change the next.
        for (const QString &k : defaults().keys())
            defaults().remove(k);
        m_platform.toasts->clear();
        // The dates in the rows, "2026-03-10" for today and "2026-03-09" for yesterday, depend on
        // this day.
        m_platform.clock->setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    }

private slots:
    void initTestCase()
    {
        m_platform.install();
        // First reached once the test platform is installed, so the shared settings don't start
        // out on another one.
        Settings::shared();
    }
    // Qt Test calls init() before every data row, not just once for each test function.
    void init() { clear(); }

    void counters_data()
    {
        QTest::addColumn<QString>("storedDay"); // empty: nothing stored
        QTest::addColumn<qint64>("storedCount");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("afterAdd");
        QTest::addRow("nothing stored") << "" << qint64(0) << qint64(0) << qint64(1);
        QTest::addRow("today") << "2026-03-10" << qint64(7) << qint64(7) << qint64(8);
        // A count belongs to its stored day: yesterday's 7 reads as 0, and the next add starts
        // again at 1 instead of giving 8.
        QTest::addRow("yesterday reads 0") << "2026-03-09" << qint64(7) << qint64(0) << qint64(1);
    }
    void counters()
    {
        QFETCH(QString, storedDay);
        QFETCH(qint64, storedCount);
        QFETCH(qint64, done);
        QFETCH(qint64, afterAdd);
        // Both counters get the same day and count, so the last check can tell whether adding to
        // one disturbs the other.
        if (!storedDay.isEmpty()) {
            defaults().setString(ReviewDay::newDayKey(), storedDay);
            defaults().setInteger(ReviewDay::newCountKey(), storedCount);
            defaults().setString(ReviewDay::oldDayKey(), storedDay);
            defaults().setInteger(ReviewDay::oldCountKey(), storedCount);
        }
        QCOMPARE(ReviewDay::doneNew(), done);
        QCOMPARE(ReviewDay::doneOld(), done);
        ReviewDay::addNew();
        QCOMPARE(ReviewDay::doneNew(), afterAdd);
        // Adding also stamps today's date; without it the new count would be read as belonging to
        // an older day.
        QCOMPARE(defaults().string(ReviewDay::newDayKey()), QStringLiteral("2026-03-10"));
        QCOMPARE(defaults().integer(ReviewDay::newCountKey()), afterAdd);
        QCOMPARE(ReviewDay::doneOld(), done); // the other counter does not move
    }

    void dailyCaps_data()
    {
        QTest::addColumn<qint64>("oldDone");
        QTest::addColumn<qint64>("newDone");
        QTest::addColumn<qint64>("oldDue");
        QTest::addColumn<qint64>("newDue");
        QTest::addColumn<qint64>("today");
        QTest::addColumn<qint64>("waiting");
        // The caps are 40 old and 10 new words a day. With 50 and 20 due, today takes 40 + 10 = 50
        // and the other 20 wait.
        QTest::addRow("nothing done: 40 old + 10 new") << qint64(0) << qint64(0) << qint64(50) << qint64(20) << qint64(50) << qint64(20);
        // Unused room for new words isn't given to old ones: 40 + 3 = 43, and 20 old words wait.
        QTest::addRow("3 new, 60 old") << qint64(0) << qint64(0) << qint64(60) << qint64(3) << qint64(43) << qint64(20);
        // 40 - 45 is taken as 0. A negative remainder would eat into the 4 new words, which must
        // all stay in today's queue.
        QTest::addRow("45 old done: none, not negative") << qint64(45) << qint64(0) << qint64(10) << qint64(4) << qint64(4) << qint64(10);
        // What is left is 40 - 30 = 10 old and 10 - 8 = 2 new, so 12 today, and 25 - 12 = 13
        // waiting.
        QTest::addRow("caps less today's counts") << qint64(30) << qint64(8) << qint64(20) << qint64(5) << qint64(12) << qint64(13);
        QTest::addRow("12 new done") << qint64(0) << qint64(12) << qint64(0) << qint64(5) << qint64(0) << qint64(5);
        QTest::addRow("nothing due") << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    }
    void dailyCaps()
    {
        QFETCH(qint64, oldDone);
        QFETCH(qint64, newDone);
        QFETCH(qint64, oldDue);
        QFETCH(qint64, newDue);
        QFETCH(qint64, today);
        QFETCH(qint64, waiting);
        // The counts must be dated today, or they would read as 0 and the full caps would apply.
        defaults().setString(ReviewDay::oldDayKey(), DayKey::today());
        defaults().setInteger(ReviewDay::oldCountKey(), oldDone);
        defaults().setString(ReviewDay::newDayKey(), DayKey::today());
        defaults().setInteger(ReviewDay::newCountKey(), newDone);
        const ReviewDay::Queue q = ReviewDay::queue(oldDue, newDue);
        QCOMPARE(q.today, today);
        QCOMPARE(q.waiting, waiting);
    }

    void reminder_data()
    {
        QTest::addColumn<bool>("settingOn");
        QTest::addColumn<QString>("shownDay");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<bool>("countAsked");
        QTest::addColumn<QString>("toast"); // empty: none
        QTest::addRow("cards waiting") << true << "2026-03-09" << qint64(12) << true
                                       << "🔁 12 mots à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera";
        QTest::addRow("one card waiting") << true << "2026-03-09" << qint64(1) << true
                                          << "🔁 1 mot à relire aujourd'hui — menu Orlyn → Mes mots → Ruzera";
        // When the setting is off or the day's reminder has been shown, the words aren't counted
        // at all; the countAsked column checks that.
        QTest::addRow("setting off: nothing read") << false << "" << qint64(12) << false << "";
        QTest::addRow("already shown today") << true << "2026-03-10" << qint64(12) << false << "";
        QTest::addRow("no card today") << true << "" << qint64(0) << true << "";
    }
    void reminder()
    {
        QFETCH(bool, settingOn);
        QFETCH(QString, shownDay);
        QFETCH(qint64, count);
        QFETCH(bool, countAsked);
        QFETCH(QString, toast);
        // Set in each row, on or off, so that no row depends on the value the previous one left in
        // the shared settings.
        Settings::shared().dailyReview.set(settingOn);
        if (!shownDay.isEmpty())
            defaults().setString(QStringLiteral("dailyReviewShown"), shownDay);
        bool asked = false;
        DailyReview::check([&] {
            asked = true;
            return count;
        });
        // Checked before the clock moves: the count is asked for during check() itself, and just
        // the toast waits.
        QCOMPARE(asked, countAsked);
        // Stops 1 ms short of the delay, where nothing may show yet; the next millisecond brings
        // the toast. Together they pin the delay exactly.
        m_platform.clock->advance(DailyReview::kDelayMs - 1);
        QVERIFY(m_platform.toasts->shown().isEmpty());
        m_platform.clock->advance(1);
        QCOMPARE(m_platform.toasts->shown().size(), toast.isEmpty() ? 0 : 1);
        if (!toast.isEmpty()) {
            QCOMPARE(m_platform.toasts->shown().first().text, toast);
            QCOMPARE(m_platform.toasts->shown().first().seconds, 5.0);
            QCOMPARE(defaults().string(QStringLiteral("dailyReviewShown")), QStringLiteral("2026-03-10"));
            // A second start the same day shows nothing.
            DailyReview::check([] { return qint64(5); });
            // Waits out the full delay again, so a second toast would have had time to appear.
            m_platform.clock->advance(DailyReview::kDelayMs);
            QCOMPARE(m_platform.toasts->shown().size(), 1);
        } else {
            // Without a toast the mark stays as it was. With no card today the day is not marked,
            // so a later start can still remind.
            QCOMPARE(defaults().string(QStringLiteral("dailyReviewShown")), shownDay.isEmpty() ? QString() : shownDay);
        }
    }
};

QTEST_GUILESS_MAIN(ReviewDayTest)
#include "tst_reviewday.moc"
