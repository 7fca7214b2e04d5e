/*
 * Checks the blocking wait around a capture that answers through a callback, using a fake that
 * answers at once or from its own thread after a delay. One test covers answers within the time
 * allowed, the other an answer that comes after the wait has ended.
 */
#include "capturewait.h"
#include "fakeregionrecognizer.h"

#include <QtTest>

class CaptureWaitTest : public QObject
{
    Q_OBJECT

private slots:
    void capture_data()
    {
        QTest::addColumn<std::optional<QImage>>("answer");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("imageBack");
        // With no delay the callback runs inside the capture call, before any waiting can begin.
        QTest::addRow("in time") << std::optional<QImage>(QImage(8, 4, QImage::Format_RGB32)) << 0 << true;
        QTest::addRow("in time from another thread") << std::optional<QImage>(QImage(8, 4, QImage::Format_RGB32)) << 50 << true;
        QTest::addRow("refused") << std::optional<QImage>() << 0 << false;
        // The optional holds a value here, but a null image must still count as no image.
        QTest::addRow("empty image") << std::optional<QImage>(QImage()) << 0 << false;
    }
    void capture()
    {
        QFETCH(std::optional<QImage>, answer);
        QFETCH(int, delayMs);
        QFETCH(bool, imageBack);
        FakeRegionRecognizer fake;
        fake.captured = answer;
        fake.captureDelay = std::chrono::milliseconds(delayMs);
        const auto image = CaptureWait::capture(fake, QRectF(0, 0, 8, 4), 1.0);
        QCOMPARE(image.has_value(), imageBack);
        if (imageBack)
            QCOMPARE(image->size(), QSize(8, 4));
    }

    // The waiter gives up after 2 s; the answer that lands a second later
    // writes into the holder it shares with the capture.
    void lateAnswerLandsInALiveHolder()
    {
        FakeRegionRecognizer fake;
        fake.captured = QImage(640, 150, QImage::Format_RGB32);
        fake.captureDelay = std::chrono::milliseconds(3000);
        QElapsedTimer clock;
        clock.start();
        const auto image = CaptureWait::capture(fake, QRectF(0, 0, 640, 150), 1.0);
        const qint64 waited = clock.elapsed();
        QVERIFY(!image);
        // The upper bound stays under the 3000 ms delay, which shows that the wait ended by itself
        // and not through the answer.
        QVERIFY2(waited >= 1900 && waited < 2900, qPrintable(QString::number(waited)));
        QCOMPARE(fake.landed.load(), 0);
        // The count rises after the callback has returned, so 1 means the late write is over.
        QTRY_COMPARE_WITH_TIMEOUT(fake.landed.load(), 1, 10000);
    }
};

QTEST_GUILESS_MAIN(CaptureWaitTest)
#include "tst_capturewait.moc"
