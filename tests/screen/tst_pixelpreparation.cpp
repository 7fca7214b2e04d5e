#include "accessibilityfakes.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "ocrpasses.h"
#include "recognitionfakes.h"
#include "snapshotof.h"

#include <QMutex>
#include <QTest>

// The recognition models are prepared as the pointer moves over a window
// whose text is only pixels, and only then: a move over the desktop's
// furniture (a tray host, a panel, its background) or over accessible text
// prepares none. The preparation takes the models the first read there
// waits for, the Latin one among them when a Latin language is read.
class PixelPreparationTest : public QObject
{
    Q_OBJECT

    // A tray host along the screen's top, a window of pixels below it; the
    // rest of the screen is accessible text or the background.
    const QRectF m_tray{0, 0, 1280, 24};
    const QRectF m_pixels{100, 200, 600, 300};

    std::shared_ptr<ScriptedTextRecognizer> m_recognizer = std::make_shared<ScriptedTextRecognizer>();
    std::shared_ptr<MemoryScreenCapture> m_capture = std::make_shared<MemoryScreenCapture>();
    std::shared_ptr<FakeScreenCaptureProbe> m_probe = std::make_shared<FakeScreenCaptureProbe>();

    // The points the desktop was asked about, on the reading thread.
    mutable QMutex m_lock;
    QList<QPointF> m_asked;

    QList<QPointF> asked() const
    {
        QMutexLocker lock(&m_lock);
        return m_asked;
    }

    // A fresh stage, so that no preparation of an earlier case counts.
    void freshStage()
    {
        m_recognizer = std::make_shared<ScriptedTextRecognizer>();
        m_recognizer->setSupported({"zh-Hans", "zh-Hant", "ja-JP", "fr-FR", "en-US", "pl-PL", "ru-RU"});
        // As at a first start: the Chinese script a guess, both are read.
        OcrStage::install(std::make_shared<OcrPasses>(m_recognizer, m_capture, OCRCache::shared(),
                                                      [] { return QStringLiteral("zh-Hans"); }, [] { return false; }));
        QMutexLocker lock(&m_lock);
        m_asked.clear();
    }

    // Moves the pointer to `point` and waits until the desktop was asked
    // about it: the preparation's decision is then taken.
    bool moveTo(QPointF point)
    {
        HoverLookup::prepareRead(point, m_snapshot);
        return QTest::qWaitFor([&] { return asked().contains(point); }, 10000);
    }

    Snapshot m_snapshot;

private slots:
    void initTestCase()
    {
        HoverServices::update([this](HoverServices &s) {
            s.captureProbe = m_probe;
            s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>([this] {
                auto d = std::make_unique<FakeAccessibleDesktop>();
                // What the window system tells of each window: the tray
                // host is furniture, only the window below shows pixels.
                d->pixelsOnly = [this](QPointF p) {
                    {
                        QMutexLocker lock(&m_lock);
                        m_asked << p;
                    }
                    return m_pixels.contains(p) && !m_tray.contains(p);
                };
                return d;
            });
        });
    }

    void cleanupTestCase() { OcrStage::install(nullptr); }

    // The languages read, and the models a move over the window of pixels
    // prepares.
    void aMoveOverPixelsPreparesTheFirstReadsModels_data()
    {
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("models");
        QTest::addRow("Chinese and English") << QStringList{"zh", "en"} << QStringList{"zh-Hans", "zh-Hant", "en-US"};
        QTest::addRow("Chinese and French") << QStringList{"zh", "fr"} << QStringList{"zh-Hans", "zh-Hant", "fr-FR"};
        QTest::addRow("Chinese alone") << QStringList{"zh"} << QStringList{"zh-Hans", "zh-Hant"};
        QTest::addRow("Japanese and Polish") << QStringList{"ja", "pl"} << QStringList{"ja-JP", "pl-PL"};
        QTest::addRow("French and English") << QStringList{"fr", "en"} << QStringList{"fr-FR"};
        QTest::addRow("Russian and English") << QStringList{"ru", "en"} << QStringList{"ru-RU", "en-US"};
    }
    void aMoveOverPixelsPreparesTheFirstReadsModels()
    {
        QFETCH(QStringList, read);
        QFETCH(QStringList, models);
        freshStage();
        m_snapshot = snapshotOf(read);
        // Over the tray host, the background and accessible text: nothing.
        for (const QPointF p : {m_tray.center(), QPointF(1200, 700), QPointF(900, 300)})
            QVERIFY(moveTo(p));
        QVERIFY(m_recognizer->preparedAhead().isEmpty());
        // Over the window of pixels: its first read's models.
        QVERIFY(moveTo(m_pixels.center()));
        QTRY_COMPARE(m_recognizer->preparedAhead(), QList<QStringList>{models});
    }

    // Once prepared, further moves over the window prepare nothing more;
    // a language turned on since has its models prepared at the next move.
    void theModelsArePreparedOnce()
    {
        freshStage();
        m_snapshot = Snapshot();
        m_snapshot.zh = true;
        m_snapshot.en = true;
        HoverLookup::prepareRead(m_pixels.center(), m_snapshot);
        HoverLookup::prepareRead(m_pixels.center() + QPointF(5, 0), m_snapshot);
        m_snapshot.ja = true;
        QVERIFY(moveTo(m_pixels.center() + QPointF(10, 0)));
        QTRY_COMPARE(m_recognizer->preparedAhead().size(), 2);
        QCOMPARE(m_recognizer->preparedAhead().first(), (QStringList{"zh-Hans", "zh-Hant", "en-US"}));
        QVERIFY(m_recognizer->preparedAhead().last().contains(QStringLiteral("ja-JP")));
        // The second move was never asked about: its models were prepared.
        QVERIFY(!asked().contains(m_pixels.center() + QPointF(5, 0)));
    }

    // No capture allowed: nothing is prepared, wherever the pointer goes.
    void nothingIsPreparedWithoutTheScreen()
    {
        freshStage();
        m_snapshot = Snapshot();
        m_snapshot.zh = true;
        m_capture->allowed = false;
        QVERIFY(moveTo(m_pixels.center()));
        m_capture->allowed = true;
        m_snapshot.en = true;
        QVERIFY(moveTo(m_pixels.center() + QPointF(1, 0)));
        QTRY_COMPARE(m_recognizer->preparedAhead(), (QList<QStringList>{{"zh-Hans", "zh-Hant", "en-US"}}));
    }
};

QTEST_GUILESS_MAIN(PixelPreparationTest)
#include "tst_pixelpreparation.moc"
