#include "serialqueue.h"

#include <QTest>
#include <QThread>
#include <atomic>
#include <mutex>
#include <vector>

class SerialQueueTest : public QObject
{
    Q_OBJECT

private slots:
    // stop() returns once every job queued before it has run; jobs given
    // afterwards run at once on the caller's thread, in order.
    void stopRunsWhatIsQueuedThenJoins_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addRow("nothing queued") << 0;
        QTest::addRow("one") << 1;
        QTest::addRow("many") << 2000;
    }
    void stopRunsWhatIsQueuedThenJoins()
    {
        QFETCH(int, jobs);
        SerialQueue q;
        std::vector<int> done; // touched by one thread at a time
        const auto worker = std::make_shared<std::thread::id>();
        for (int i = 0; i < jobs; ++i)
            q.async([&done, worker, i] {
                *worker = std::this_thread::get_id();
                done.push_back(i);
            });
        q.stop();
        QCOMPARE(int(done.size()), jobs);
        for (int i = 0; i < jobs; ++i)
            QCOMPARE(done.at(i), i);
        if (jobs > 0)
            QVERIFY(*worker != std::this_thread::get_id());

        std::thread::id ranOn;
        q.async([&] {
            ranOn = std::this_thread::get_id();
            done.push_back(-1);
        });
        QCOMPARE(ranOn, std::this_thread::get_id());
        int seen = 0;
        q.sync([&] { seen = int(done.size()); });
        QCOMPARE(seen, jobs + 1);
        q.stop(); // idempotent
    }

    // Threads that keep submitting while the queue stops: every job runs
    // exactly once, and none runs at the same time as another.
    void stopWhileOthersSubmit()
    {
        SerialQueue q;
        std::atomic<int> running{0}, overlaps{0};
        std::vector<int> counts(4, 0);
        const int each = 2000;
        std::vector<std::thread> submitters;
        for (int t = 0; t < 4; ++t)
            submitters.emplace_back([&, t] {
                for (int i = 0; i < each; ++i)
                    q.async([&, t] {
                        if (running.fetch_add(1) != 0)
                            ++overlaps;
                        ++counts[t];
                        running.fetch_sub(1);
                    });
            });
        q.stop();
        for (std::thread &s : submitters)
            s.join();
        QCOMPARE(overlaps.load(), 0);
        for (int t = 0; t < 4; ++t)
            QCOMPARE(counts[t], each);
    }
};

QTEST_GUILESS_MAIN(SerialQueueTest)
#include "tst_serialqueue.moc"
