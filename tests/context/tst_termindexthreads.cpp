#include "termindex.h"

#include "cedict.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

// Four readers scan the index while the main thread rebuilds it a thousand
// times; run under ThreadSanitizer, any read of the list not ordered against
// a rebuild is reported and stops the test.
class TermIndexThreadsTest : public QObject
{
    Q_OBJECT

private slots:
    void readersDuringRebuilds()
    {
        const CEDict dict; // empty: no term yields to it
        const QString text = QStringLiteral("今天王女和张三丰来了，巨人也来了。");
        std::atomic<bool> stop{false};
        std::atomic<int> found{0};
        std::vector<std::thread> readers;
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back([&] {
                // Some scans also after the last rebuild, however late the thread starts.
                for (int n = 0; !stop.load() || n < 200; ++n) {
                    if (TermIndex::findInText(text, 3, &dict))
                        found.fetch_add(1);
                    TermIndex::contains(QStringLiteral("张三丰"));
                }
            });
        }
        for (int i = 0; i < 1000; ++i) {
            TermIndex::Glossary g;
            g[QStringLiteral("Frieren")][QStringLiteral("王女")] = QStringLiteral("Princess %1").arg(i);
            g[QStringLiteral("Frieren")][QStringLiteral("张三丰")] = QStringLiteral("Zhang");
            g[QStringLiteral("Autre")][QStringLiteral("巨人")] = QStringLiteral("Titan");
            TermIndex::rebuild(g, i % 2 ? QStringLiteral("Frieren") : QStringLiteral("Autre"));
        }
        stop = true;
        for (std::thread &t : readers)
            t.join();
        QVERIFY(found.load() > 0);
        QCOMPARE(TermIndex::findInText(text, 3, &dict)->term, QStringLiteral("王女"));
    }
};

QTEST_GUILESS_MAIN(TermIndexThreadsTest)
#include "tst_termindexthreads.moc"
