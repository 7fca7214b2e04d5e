#include "ocrbandreader.h"
#include "pixeltextwindow.h"
#include "tesseractrecognizer.h"
#include "x11screencapture.h"

#include <QTest>

// Lines that are only pixels in another program's window, read under a band
// rectangle through the X server's screen and the real recogniser.
class OcrBandDesktopTest : public QObject
{
    Q_OBJECT

    QProcess child;
    QHash<QString, QPointF> where;
    std::shared_ptr<X11ScreenCapture> capture;
    std::shared_ptr<TesseractRecognizer> recognizer;

private slots:
    void initTestCase()
    {
        where = startPixelTextChild(child);
        QVERIFY2(where.contains("maison") && where.contains(QString::fromUtf8("图书馆")),
                 "the window of pixel text did not show");
        capture = std::make_shared<X11ScreenCapture>();
        QVERIFY(capture->captureAllowed());
        recognizer = std::make_shared<TesseractRecognizer>();
        recognizer->warmUp({"zh-Hans", "fr-FR"});
        const QPointF m = where.value("maison");
        QTRY_VERIFY_WITH_TIMEOUT(hasInk(capture->capture(QRectF(m - QPointF(30, 10), QSizeF(60, 20)), 1.0)), 30000);
    }

    void cleanupTestCase()
    {
        child.kill();
        child.waitForFinished(5000);
    }

    void readsTheLinesUnderTheBand_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("expected");
        const QString chinese = QString::fromUtf8("图书馆");
        QTest::addRow("one line") << QStringList{"fr-FR"} << "maison" << "maison" << QStringList{"maison"};
        QTest::addRow("two lines in two scripts")
            << QStringList{"zh-Hans", "fr-FR"} << "maison" << chinese << QStringList{"maison", chinese};
    }
    void readsTheLinesUnderTheBand()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, expected);
        // Inside the window, from above the first line to below the last.
        const QRect band(QPoint(kPixelWindowAt.x() + 10, int(where.value(from).y()) - 30),
                         QPoint(kPixelWindowAt.x() + 500, int(where.value(to).y()) + 30));
        OcrBandReader reader(recognizer, capture, [languages] { return languages; });
        QCOMPARE(reader.readLines(band), expected);
    }
};

int main(int argc, char *argv[])
{
    return runPixelTextTest<OcrBandDesktopTest>(argc, argv);
}

#include "tst_ocrbanddesktop.moc"
