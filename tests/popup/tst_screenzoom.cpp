/*
 * Checks how ScreenZoom turns the system zoom and the popup settings into a panel scale, a width
 * scale and a margin, and how long it keeps the zoom factor it read. A fake magnifier supplies the
 * zoom and counts the reads, while the test platform's clock moves only when told to. Both live
 * for the whole run, so init has to clear what one test leaves for the next.
 */
#include "fakescreenmagnifier.h"
#include "screenzoom.h"
#include "settings.h"
#include "testplatform.h"

#include <QTest>

class ScreenZoomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_magnifier = std::make_shared<FakeScreenMagnifier>();
        ScreenZoom::installMagnifier(m_magnifier);
    }

    void init()
    {
        // Without this a row would see the factor cached by the row before it, and the read counts
        // below would not start from zero.
        ScreenZoom::resetCache();
        m_magnifier->factorReads = 0;
        m_platform.clock->advance(5000);
    }

    void factors_data()
    {
        QTest::addColumn<bool>("shrink");
        QTest::addColumn<bool>("zoomOn");
        QTest::addColumn<double>("factor"); // < 0: unreadable
        QTest::addColumn<double>("popupScale");
        QTest::addColumn<double>("popupWidth");
        QTest::addColumn<double>("panelScale");
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("widthScale");
        QTest::addColumn<double>("margin");
        QTest::addRow("no zoom") << true << false << 2.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 22.0;
        // The panel shrinks by the inverse of the zoom, 1 / 1.25 = 0.8, and the margin follows in
        // whole pixels: 22 × 0.8 = 17.6, so 18.
        QTest::addRow("1.25x") << true << true << 1.25 << 1.0 << 1.0 << 0.8 << 0.8 << 1.0625 << 18.0;
        QTest::addRow("2x stops at 0.6") << true << true << 2.0 << 1.0 << 1.0 << 0.6 << 0.6 << 1.4 << 13.0;
        QTest::addRow("4x stops at 0.6") << true << true << 4.0 << 1.0 << 1.0 << 0.6 << 0.6 << 1.4 << 13.0;
        // A zoom that is on but cannot be read gets the strongest shrinking, the same 0.6 as 2x.
        QTest::addRow("unreadable factor") << true << true << -1.0 << 1.0 << 1.0 << 0.6 << 0.6 << 1.4 << 13.0;
        QTest::addRow("1.05 leaves full size") << true << true << 1.05 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 22.0;
        QTest::addRow("shrinking off") << false << true << 2.0 << 1.0 << 1.0 << 1.0 << 1.0 << 1.0 << 22.0;
        // The scale is held between 0.6 and 2.5 and the width between 0.6 and 2.0, as this row and
        // the next show.
        QTest::addRow("popup scale clamped high") << true << false << 1.0 << 3.0 << 2.5 << 1.0 << 2.5 << 2.0 << 22.0;
        QTest::addRow("popup scale clamped low") << true << false << 1.0 << 0.5 << 0.1 << 1.0 << 0.6 << 0.6 << 22.0;
        QTest::addRow("scale times compensation") << true << true << 1.25 << 1.5 << 1.0 << 0.8 << 1.2 << 1.0625 << 18.0;
    }

    void factors()
    {
        QFETCH(bool, shrink);
        QFETCH(bool, zoomOn);
        QFETCH(double, factor);
        QFETCH(double, popupScale);
        QFETCH(double, popupWidth);
        QFETCH(double, panelScale);
        QFETCH(double, scale);
        QFETCH(double, widthScale);
        QFETCH(double, margin);
        Settings &s = Settings::shared();
        s.zoomShrink.set(shrink);
        s.popupScale.set(popupScale);
        s.popupWidth.set(popupWidth);
        m_magnifier->on = zoomOn;
        // Negative numbers stand in for a missing factor because the column holds plain doubles.
        m_magnifier->zoom = factor < 0 ? std::nullopt : std::optional<double>(factor);
        QCOMPARE(ScreenZoom::panelScale(), panelScale);
        QVERIFY(qFuzzyCompare(ScreenZoom::scale(), scale));
        QVERIFY2(qFuzzyCompare(ScreenZoom::widthScale(), widthScale), qPrintable(QString::number(ScreenZoom::widthScale())));
        QCOMPARE(ScreenZoom::margin(), margin);
    }

    void factorIsReadAtMostOnceASecond()
    {
        Settings::shared().zoomShrink.set(true);
        m_magnifier->on = true;
        m_magnifier->zoom = 2.0;
        QCOMPARE(ScreenZoom::panelScale(), 0.6);
        m_magnifier->zoom = 1.25;
        // These calls need the factor too, yet must be served from the cache: the read count stays
        // at 1.
        for (int i = 0; i < 20; ++i)
            ScreenZoom::scale();
        QCOMPARE(m_magnifier->factorReads, 1);
        QCOMPARE(ScreenZoom::panelScale(), 0.6); // still the cached factor
        // At 999 ms the old factor still holds; the one millisecond added next makes it a full
        // second and forces the second read.
        m_platform.clock->advance(999);
        QCOMPARE(ScreenZoom::panelScale(), 0.6);
        m_platform.clock->advance(1);
        QCOMPARE(ScreenZoom::panelScale(), 0.8); // a second later the change shows
        QCOMPARE(m_magnifier->factorReads, 2);
    }

    void missingFactorIsCachedToo()
    {
        m_magnifier->zoom = std::nullopt;
        QVERIFY(!ScreenZoom::systemZoomFactor());
        // The failed read counts as an answer: were only found factors cached, this 3.0 would show
        // at once.
        m_magnifier->zoom = 3.0;
        QVERIFY(!ScreenZoom::systemZoomFactor());
        QCOMPARE(m_magnifier->factorReads, 1);
    }

private:
    TestPlatform m_platform;
    std::shared_ptr<FakeScreenMagnifier> m_magnifier;
};

QTEST_GUILESS_MAIN(ScreenZoomTest)
#include "tst_screenzoom.moc"
