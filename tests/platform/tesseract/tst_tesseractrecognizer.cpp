#include "tesseractrecognizer.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <future>

namespace {

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QImage line(const QString &text)
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(20);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 38), text);
    return image;
}

} // namespace

// The real recogniser with Debian's models.
class TesseractRecognizerTest : public QObject
{
    Q_OBJECT

private slots:
    // Reads of several passes run side by side already: the maths library's
    // own pool of threads is never started, whichever thread reads, and
    // without OMP_THREAD_LIMIT in the environment.
    void readsStartNoThreadPool()
    {
        QVERIFY(qEnvironmentVariableIsEmpty("OMP_THREAD_LIMIT"));
        TesseractRecognizer recognizer;
        if (!recognizer.languages().contains(QStringLiteral("fr-FR")))
            QSKIP("the French model is not installed (tesseract-ocr-fra)");
        const QImage image = line(QStringLiteral("la maison bleue"));
        const int before = threadCount();
        QString read;
        int during = 0;
        // On a thread of its own, as each pass of the hover read; a pool
        // lives as long as the thread that started it.
        std::async(std::launch::async, [&] {
            for (const TextRecognizer::Line &l : recognizer.recognize(image, {QStringLiteral("fr-FR")}, QPointF(100, 30)))
                for (const TextRecognizer::Word &w : l.words)
                    read += w.text + u' ';
            during = threadCount();
        }).get();
        QVERIFY2(read.contains(QStringLiteral("maison")), qPrintable(read));
        QCOMPARE(during, before + 1); // the reading thread alone
    }

    // The confidence of a line is the mean of its words'.
    void linesTellTheirConfidence()
    {
        TesseractRecognizer recognizer;
        if (!recognizer.languages().contains(QStringLiteral("fr-FR")))
            QSKIP("the French model is not installed (tesseract-ocr-fra)");
        const QList<TextRecognizer::Line> lines =
            recognizer.recognize(line(QStringLiteral("la maison bleue")), {QStringLiteral("fr-FR")}, QPointF(100, 30));
        QCOMPARE(lines.size(), 1);
        double total = 0;
        for (const TextRecognizer::Word &w : lines.first().words) {
            QVERIFY(w.confidence >= 0 && w.confidence <= 100);
            total += w.confidence;
        }
        QVERIFY(lines.first().confidence > 50);
        QCOMPARE(lines.first().confidence, total / lines.first().words.size());
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("OMP_THREAD_LIMIT");
    QGuiApplication app(argc, argv);
    TesseractRecognizerTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tesseractrecognizer.moc"
