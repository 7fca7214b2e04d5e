/*
 * Checks how long, and at which points, a cache of recognised text lines gives back what was
 * stored. Lines go in under a pass name, with the rectangle they were read from and a generation
 * number; they come out by pass and point, as an optional that is empty when nothing fits. Every
 * test but the last hands the cache a clock of its own, so that age is set by hand and nothing has
 * to wait. The last one runs on the cache's default clock, with several threads.
 */
#include "ocrcache.h"

#include <QTest>
#include <atomic>
#include <thread>

class OcrCacheTest : public QObject
{
    Q_OBJECT

    static QList<OCRLine> lines(const QString &text) { return {OCRLine{text, QRectF(0, 0, 10, 10), {}}}; }

private slots:
    // One item of "latin" over (100, 200, 900, 130), stored at t = 0.
    void served_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("served");
        // The rectangle spans x 100 to 1000 and y 200 to 330, so 265 is its middle row. Points 29
        // from a side or 9 from the top or bottom are refused, while 31 and 11 are served.
        const double midY = 265;
        QTest::addRow("fresh, in the middle") << qint64(0) << QPointF(550, midY) << true;
        QTest::addRow("1.499 s old") << qint64(1499) << QPointF(550, midY) << true;
        QTest::addRow("exactly 1.5 s old") << qint64(1500) << QPointF(550, midY) << false;
        QTest::addRow("29 inside the left edge") << qint64(0) << QPointF(129, midY) << false;
        QTest::addRow("31 inside the left edge") << qint64(0) << QPointF(131, midY) << true;
        QTest::addRow("29 inside the right edge") << qint64(0) << QPointF(971, midY) << false;
        QTest::addRow("9 below the top") << qint64(0) << QPointF(550, 209) << false;
        QTest::addRow("11 below the top") << qint64(0) << QPointF(550, 211) << true;
        QTest::addRow("9 above the bottom") << qint64(0) << QPointF(550, 321) << false;
        QTest::addRow("outside") << qint64(0) << QPointF(50, 50) << false;
    }
    void served()
    {
        QFETCH(qint64, ms);
        QFETCH(QPointF, point);
        QFETCH(bool, served);
        qint64 now = 5'000'000'000;
        // The clock counts nanoseconds and reads now by reference, so raising now ages the item
        // already stored: 1499 ms adds 1'499'000'000 and is still served, 1500 ms is too old.
        OCRCache cache([&] { return now; });
        QVERIFY(cache.store(lines("maison"), "latin", QRectF(100, 200, 900, 130), cache.generation()));
        now += ms * 1'000'000;
        const auto got = cache.lines("latin", point);
        QCOMPARE(bool(got), served);
        if (served)
            QCOMPARE(*got, lines("maison"));
        // Only latin was stored, so another pass gets nothing even where and when latin is served.
        QVERIFY(!cache.lines("zh", point));
    }

    void narrowRectanglesServeNothing_data()
    {
        QTest::addColumn<QRectF>("rect");
        QTest::addRow("60 wide") << QRectF(0, 0, 60, 130);
        QTest::addRow("20 high") << QRectF(0, 0, 900, 20);
    }
    void narrowRectanglesServeNothing()
    {
        QFETCH(QRectF, rect);
        OCRCache cache([] { return qint64(0); });
        cache.store(lines("x"), "zh", rect, cache.generation());
        // A margin of 30 on each side leaves a 60 wide rectangle only x = 30, and one of 10 leaves
        // a 20 high rectangle only y = 10. Steps of 1 from the edge land exactly on those values,
        // and they must not be served either.
        for (double x = rect.left(); x <= rect.right(); x += 1)
            for (double y = rect.top(); y <= rect.bottom(); y += 1)
                QVERIFY(!cache.lines("zh", QPointF(x, y)));
    }

    // Five passes are stored at 0 s, and zh and th again at 1 s. At 2 s the new zh is 1 s old and
    // served, while latin, untouched since 0 s, has expired.
    void passesAreKeptApartAndReplaced()
    {
        qint64 now = 0;
        OCRCache cache([&] { return now; });
        const QRectF rect(0, 0, 900, 130);
        const QPointF middle(450, 65);
        const QStringList passes{"zh", "th", "ja", "ru", "latin"};
        for (const QString &p : passes)
            cache.store(lines(p), p, rect, cache.generation());
        now += 1'000'000'000;
        cache.store(lines("zh again"), "zh", rect, cache.generation());
        cache.store({}, "th", rect, cache.generation());
        for (const QString &p : passes) {
            const auto got = cache.lines(p, middle);
            // An empty list is an answer too: th was stored with no lines, and must come back as a
            // list without lines, not as an empty optional.
            QVERIFY(got);
            QCOMPARE(*got, p == u"zh" ? lines("zh again") : p == u"th" ? QList<OCRLine>{} : lines(p));
        }
        // The replaced item lives on from its own time.
        now += 1'000'000'000;
        QVERIFY(cache.lines("zh", middle));
        QVERIFY(!cache.lines("latin", middle));
    }

    void clearEmptiesEveryPass()
    {
        OCRCache cache([] { return qint64(0); });
        const QRectF rect(0, 0, 900, 130);
        cache.store(lines("a"), "zh", rect, cache.generation());
        cache.store(lines("b"), "latin", rect, cache.generation());
        cache.clear();
        QVERIFY(!cache.lines("zh", QPointF(450, 65)));
        QVERIFY(!cache.lines("latin", QPointF(450, 65)));
        // The generation is asked for again after the clear; one taken before it would be refused.
        QVERIFY(cache.store(lines("c"), "zh", rect, cache.generation()));
        QVERIFY(cache.lines("zh", QPointF(450, 65)));
    }

    // A read that captured before a scroll must not leave what it saw.
    void linesCapturedBeforeAClearAreNotStored()
    {
        OCRCache cache([] { return qint64(0); });
        const QRectF rect(0, 0, 900, 130);
        const quint64 taken = cache.generation();
        cache.clear();
        QVERIFY(!cache.store(lines("before the scroll"), "latin", rect, taken));
        QVERIFY(!cache.lines("latin", QPointF(450, 65)));
        QVERIFY(cache.store(lines("after"), "latin", rect, cache.generation()));
        QCOMPARE(*cache.lines("latin", QPointF(450, 65)), lines("after"));
    }

    // Readers, writers and clears on several threads at once: every answer
    // is one of the stored lists, whole.
    void threadsShareTheCache()
    {
        OCRCache cache;
        const QRectF rect(0, 0, 900, 130);
        std::atomic<bool> bad{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 2000; ++i) {
                    const QString text = QString::number(t);
                    // Another thread may clear between generation() and the store, so a refused
                    // store is normal here and its result is not checked.
                    cache.store(lines(text), "latin", rect, cache.generation());
                    if (const auto got = cache.lines("latin", QPointF(450, 65)))
                        bad = bad || got->size() != 1 || got->first().text.toInt() < 0 ||
                              got->first().text.toInt() > 3;
                    if (i % 97 == 0)
                        cache.clear();
                }
            });
        // The threads use the cache and the flag by reference, so all must end before either is
        // read for the verdict or destroyed.
        for (auto &t : threads)
            t.join();
        QVERIFY(!bad);
    }
};

QTEST_APPLESS_MAIN(OcrCacheTest)
#include "tst_ocrcache.moc"
