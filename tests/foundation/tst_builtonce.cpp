#include "builtonce.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <atomic>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Table = BuiltOnce<int>::Table;

void setOwnNiceness(int niceness)
{
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
}

// Whether the thread `tid` of this process sleeps (in a lock or a wait).
bool sleeps(int tid)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(tid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) == "S";
}

} // namespace

// A table built once, where a thread of a lower priority may be building it
// when another asks for it.
class BuiltOnceTest : public QObject
{
    Q_OBJECT

private slots:
    // A slow build runs on a first thread, held until the test lets it go
    // or it learns another build was kept; a second thread then asks.
    void whoWaitsForASlowBuild_data()
    {
        QTest::addColumn<int>("builderAbove"); // niceness over the test's own
        QTest::addColumn<int>("askerAbove");
        QTest::addColumn<bool>("askerBuilds");

        QTest::addRow("a lowered build: an ordinary thread builds for itself") << 5 << 0 << true;
        QTest::addRow("a deeply lowered build, a slightly lowered asker") << 10 << 2 << true;
        QTest::addRow("a build at the asker's own priority is waited for") << 0 << 0 << false;
        QTest::addRow("a lowered asker waits for an ordinary build") << 0 << 5 << false;
        QTest::addRow("two lowered threads: one build") << 5 << 5 << false;
    }
    void whoWaitsForASlowBuild()
    {
        QFETCH(int, builderAbove);
        QFETCH(int, askerAbove);
        QFETCH(bool, askerBuilds);
        const int own = ThreadPriority::niceness();

        BuiltOnce<int> table;
        QSemaphore started, release;
        std::atomic<bool> slowSuperseded{false};
        Table slowGot, askerGot;
        QThread *slow = QThread::create([&] {
            setOwnNiceness(own + builderAbove);
            slowGot = table.get([&](const std::function<bool()> &superseded) {
                started.release();
                // Held until let go, or until another build was kept.
                while (!release.tryAcquire(1, 5)) {
                    if (superseded()) {
                        slowSuperseded = true;
                        return std::make_shared<const int>(-1);
                    }
                }
                return std::make_shared<const int>(1);
            });
        });
        slow->start();
        QVERIFY(started.tryAcquire(1, 10000));

        std::atomic<int> askerTid{0};
        std::atomic<int> askerBuilt{0};
        QThread *asker = QThread::create([&] {
            setOwnNiceness(own + askerAbove);
            askerTid = int(gettid());
            askerGot = table.get([&](const std::function<bool()> &) {
                ++askerBuilt;
                return std::make_shared<const int>(2);
            });
        });
        asker->start();
        if (askerBuilds) {
            // Done while the slow build is still held, which then learns
            // it was superseded and stops.
            QVERIFY(asker->wait(10000));
            QVERIFY(slow->wait(10000));
        } else {
            QVERIFY(QTest::qWaitFor([&] { return askerTid && sleeps(askerTid); }, 10000));
            QVERIFY(!asker->isFinished());
            release.release();
            QVERIFY(asker->wait(10000));
            QVERIFY(slow->wait(10000));
        }
        delete slow;
        delete asker;

        const int kept = askerBuilds ? 2 : 1;
        QVERIFY(askerGot && slowGot);
        QCOMPARE(*askerGot, kept);
        QCOMPARE(*slowGot, kept); // the first build done, whoever asked
        QCOMPARE(askerBuilt.load(), askerBuilds ? 1 : 0);
        QCOMPARE(slowSuperseded.load(), askerBuilds);
        QVERIFY(table.built());
    }

    // A build that gave nothing (a missing file) is the answer for good.
    void nothingBuiltIsNotTriedAgain()
    {
        BuiltOnce<int> table;
        int builds = 0;
        const auto build = [&](const std::function<bool()> &) {
            ++builds;
            return Table();
        };
        QVERIFY(!table.get(build));
        QVERIFY(!table.get(build));
        QCOMPARE(builds, 1);
        QVERIFY(table.built());
    }

    // A build that throws: its caller and every caller after it get the
    // failure, with the build's message, and the build is not run again.
    void aBuildThatThrowsIsEveryCallersFailure_data()
    {
        QTest::addColumn<bool>("standard"); // a std::exception, or anything else thrown
        QTest::addColumn<QString>("message");

        QTest::addRow("a standard exception") << true << QStringLiteral("the table could not be built: file damaged");
        QTest::addRow("something of no known kind") << false << QStringLiteral("the table could not be built: an error of no known kind");
    }
    void aBuildThatThrowsIsEveryCallersFailure()
    {
        QFETCH(bool, standard);
        QFETCH(QString, message);
        BuiltOnce<int> table;
        int builds = 0;
        const auto build = [&](const std::function<bool()> &) -> Table {
            ++builds;
            if (standard)
                throw std::runtime_error("file damaged");
            throw 7;
        };
        for (int call = 0; call < 3; ++call) {
            try {
                (void)table.get(build);
                QFAIL("a failed build gave a table");
            } catch (const BuildFailed &e) {
                QCOMPARE(QString::fromUtf8(e.what()), message);
            }
        }
        QCOMPARE(builds, 1);
        QVERIFY(table.built());
    }

    // Several threads wait for a build that then throws: none is left
    // waiting, and each gets the one failure; no later caller builds.
    void waitersOfABuildThatThrowsGetItsFailure()
    {
        BuiltOnce<int> table;
        QSemaphore started, release;
        std::atomic<int> builds{0};
        const auto build = [&](const std::function<bool()> &) -> Table {
            if (++builds == 1) {
                started.release();
                if (!release.tryAcquire(1, 30000))
                    throw std::runtime_error("never let go");
            }
            throw std::runtime_error("truncated line 12");
        };
        constexpr int kThreads = 6;
        std::atomic<int> tids[kThreads] = {};
        QStringList failures[kThreads];
        std::atomic<int> tables{0};
        QList<QThread *> threads;
        for (int t = 0; t < kThreads; ++t)
            threads << QThread::create([&, t] {
                tids[t] = int(gettid());
                try {
                    (void)table.get(build);
                    ++tables;
                } catch (const BuildFailed &e) {
                    failures[t] << QString::fromUtf8(e.what());
                }
            });
        threads.first()->start();
        QVERIFY(started.tryAcquire(1, 10000));
        for (int t = 1; t < kThreads; ++t)
            threads[t]->start();
        // Every other thread (at the builder's own priority) waits for it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (int t = 1; t < kThreads; ++t)
                    if (!tids[t] || !sleeps(tids[t]))
                        return false;
                return true;
            },
            10000));
        release.release();
        for (QThread *t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        QCOMPARE(tables.load(), 0);
        QCOMPARE(builds.load(), 1);
        for (int t = 0; t < kThreads; ++t)
            QCOMPARE(failures[t], QStringList{QStringLiteral("the table could not be built: truncated line 12")});
    }

    // A lowered build that throws after an ordinary thread's build beside it
    // was kept: its caller gets the table kept, not its own failure.
    void aSupersededBuildThatThrowsGetsTheTableKept()
    {
        const int own = ThreadPriority::niceness();
        BuiltOnce<int> table;
        QSemaphore started;
        std::atomic<bool> failedLate{false};
        Table slowGot;
        QThread *slow = QThread::create([&] {
            setOwnNiceness(own + 5);
            slowGot = table.get([&](const std::function<bool()> &superseded) -> Table {
                started.release();
                while (!superseded())
                    QThread::yieldCurrentThread();
                failedLate = true;
                throw std::runtime_error("stopped");
            });
        });
        slow->start();
        QVERIFY(started.tryAcquire(1, 10000));
        const Table got = table.get([](const std::function<bool()> &) { return std::make_shared<const int>(2); });
        QVERIFY(slow->wait(30000));
        delete slow;
        QVERIFY(failedLate);
        QVERIFY(got && slowGot);
        QCOMPARE(*got, 2);
        QCOMPARE(*slowGot, 2);
        QCOMPARE(*table.get([](const std::function<bool()> &) { return Table(); }), 2);
    }

    // Many threads of mixed priorities at once: every one gets the table
    // kept, and at most two builds ran: a lowered one and one ordinary
    // thread's beside it.
    void manyThreadsGetTheOneTableKept()
    {
        const int own = ThreadPriority::niceness();
        BuiltOnce<int> table;
        std::atomic<int> builds{0};
        std::atomic<int> right{0};
        std::atomic<int> keptValue{0};
        QList<QThread *> threads;
        for (int t = 0; t < 8; ++t)
            threads << QThread::create([&, t] {
                setOwnNiceness(own + (t % 2 ? 5 : 0));
                const Table got = table.get([&](const std::function<bool()> &) {
                    return std::make_shared<const int>(++builds);
                });
                int expected = 0;
                keptValue.compare_exchange_strong(expected, got ? *got : -1);
                if (got && *got == keptValue)
                    ++right;
            });
        for (QThread *t : threads)
            t->start();
        for (QThread *t : threads) {
            QVERIFY(t->wait(30000));
            delete t;
        }
        QCOMPARE(right.load(), 8);
        QVERIFY2(builds >= 1 && builds <= 2, qPrintable(QString::number(builds)));
    }
};

QTEST_GUILESS_MAIN(BuiltOnceTest)
#include "tst_builtonce.moc"
