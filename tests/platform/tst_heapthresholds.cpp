#include "heaptrim.h"

#include <QFile>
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
};

QTEST_GUILESS_MAIN(HeapThresholdsTest)
#include "tst_heapthresholds.moc"
