#include "heaptrim.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

// The allocator's thresholds as the program fixes them: the large blocks a
// reading thread frees go back to the system as they are freed, with no
// trim after them, even once a larger block freed before would have taught
// the allocator to keep them.
class HeapThresholdsTest : public QObject
{
    Q_OBJECT

    static double residentMiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        return -1;
    }

private slots:
    // On a thread of its own (a heap of its own), as an engine's read: a
    // large block, then the buffers of a read, all freed. What they held is
    // measured while the thread still lives, with no trim since.
    void aThreadsFreedBlocksGoBackAsTheyAreFreed()
    {
        HeapTrim::fixThresholds(1 << 20);
        const double before = residentMiB();
        std::mutex mutex;
        std::condition_variable changed;
        bool freed = false, done = false;
        std::thread reader([&] {
            // Freed first, it would raise the allocator's thresholds to its size.
            constexpr size_t kLarge = 24u << 20;
            char *large = static_cast<char *>(std::malloc(kLarge));
            for (size_t i = 0; i < kLarge; i += 4096)
                large[i] = 1;
            std::free(large);
            std::vector<char *> blocks;
            for (int i = 0; i < 4; ++i) {
                char *b = static_cast<char *>(std::malloc(8u << 20));
                for (size_t k = 0; k < (8u << 20); k += 4096)
                    b[k] = 1;
                blocks.push_back(b);
            }
            for (char *b : blocks)
                std::free(b);
            std::unique_lock lock(mutex);
            freed = true;
            changed.notify_all();
            changed.wait(lock, [&] { return done; });
        });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return freed; });
        }
        const double after = residentMiB();
        {
            const std::lock_guard lock(mutex);
            done = true;
        }
        changed.notify_all();
        reader.join();
        // 32 MiB were written.
        QVERIFY2(after - before < 8, qPrintable(QStringLiteral("%1 MiB before, %2 MiB with the thread's blocks freed")
                                                    .arg(before, 0, 'f', 1)
                                                    .arg(after, 0, 'f', 1)));
    }

    // The allocator's settings the program makes, in a process of their own
    // (they are the process's, and the allocator reads the user's as it
    // starts): the thresholds fixed and the heaps limited, unless the user
    // set either by its variable or its tunable, which then stands.
    void whatTheUserSetStands_data()
    {
        QTest::addColumn<QString>("setting"); // NAME=VALUE in the probe's environment; empty: none
        QTest::addColumn<QStringList>("probe");
        QTest::addColumn<QString>("answer");
        const QStringList below{QStringLiteral("block"), QString::number(512 << 10)};
        const QStringList past{QStringLiteral("block"), QString::number(2 << 20)};
        const QStringList heaps{QStringLiteral("heaps")};
        QTest::addRow("nothing set: a block under the threshold from the heap") << QString() << below << "heap";
        QTest::addRow("nothing set: a block past it on pages of its own") << QString() << past << "own pages";
        QTest::addRow("nothing set: two heaps") << QString() << heaps << "2";
        QTest::addRow("the mmap threshold's variable")
            << QStringLiteral("MALLOC_MMAP_THRESHOLD_=4194304") << past << "heap";
        QTest::addRow("the trim threshold's variable")
            << QStringLiteral("MALLOC_TRIM_THRESHOLD_=4194304") << below << "own pages";
        QTest::addRow("the mmap threshold's tunable")
            << QStringLiteral("GLIBC_TUNABLES=glibc.malloc.mmap_threshold=4194304") << past << "heap";
        QTest::addRow("the trim threshold's tunable")
            << QStringLiteral("GLIBC_TUNABLES=glibc.malloc.trim_threshold=4194304") << below << "own pages";
        QTest::addRow("the mmap threshold's tunable among others")
            << QStringLiteral("GLIBC_TUNABLES=glibc.malloc.tcache_count=0:glibc.malloc.mmap_threshold=4194304") << past
            << "heap";
        QTest::addRow("the heaps' variable") << QStringLiteral("MALLOC_ARENA_MAX=3") << heaps << "3";
        QTest::addRow("the heaps' tunable") << QStringLiteral("GLIBC_TUNABLES=glibc.malloc.arena_max=3") << heaps << "3";
    }
    void whatTheUserSetStands()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, probe);
        QFETCH(QString, answer);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"GLIBC_TUNABLES", "MALLOC_ARENA_MAX", "MALLOC_MMAP_THRESHOLD_", "MALLOC_TRIM_THRESHOLD_"})
            env.remove(QString::fromLatin1(name));
        if (!setting.isEmpty())
            env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORLYN_HEAP_PROBE), probe);
        QVERIFY2(process.waitForFinished(30000), qPrintable(process.errorString()));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromLatin1(process.readAllStandardOutput()).trimmed(), answer);
    }
};

QTEST_GUILESS_MAIN(HeapThresholdsTest)
#include "tst_heapthresholds.moc"
