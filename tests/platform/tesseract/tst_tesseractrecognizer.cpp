#include "debianmodels.h"
#include "tesseractrecognizer.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <future>

namespace {

// The threads of this process.
int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Whether the recognition library is mapped into this process.
bool libraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libtesseract.so");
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
    // The library and what it needs are loaded at the first model's load,
    // not with the program (whose start they would slow for users who never
    // read pixels). First here: no read has happened in this process yet.
    void libraryLoadedAtTheFirstRead()
    {
        TesseractRecognizer recognizer;
        REQUIRE_MODELS(QStringLiteral("eng"));
        QVERIFY(!libraryLoaded());
        QString read;
        for (const TextRecognizer::Line &l : recognizer.recognize(line(QStringLiteral("the blue house")), {QStringLiteral("en-US")}, QPointF(100, 30)))
            for (const TextRecognizer::Word &w : l.words)
                read += w.text + u' ';
        QVERIFY(libraryLoaded());
        QVERIFY2(read.contains(QStringLiteral("blue")), qPrintable(read));
    }

    // Reads of several passes run side by side already: the maths library's
    // own pool of threads is never started, whichever thread reads, and
    // without OMP_THREAD_LIMIT in the environment.
    void readsStartNoThreadPool()
    {
        QVERIFY(qEnvironmentVariableIsEmpty("OMP_THREAD_LIMIT"));
        TesseractRecognizer recognizer;
        REQUIRE_MODELS(QStringLiteral("fra"));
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
        REQUIRE_MODELS(QStringLiteral("fra"));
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

    // Each Chinese model reads the other script's glyphs as its own, as
    // confidently (图 in simplified text comes back 回 from the traditional
    // model): the other script's reading never replaces the user's; it is
    // read when the first is unsure somewhere, and kept as a reading of its
    // own. Each reading tells its language and how sure each
    // character was.
    void theOtherChineseScriptIsAReadingOfItsOwn_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("focus");
        QTest::addColumn<QString>("first");  // in the simplified model's reading
        QTest::addColumn<QString>("second"); // in the traditional model's ("" not read)
        QTest::addRow("simplified, sure") << "qt28" << QPointF(167, 40) << QStringLiteral("我在图书馆看书") << "";
        QTest::addRow("traditional, unsure in simplified")
            << "xterm-traditional" << QPointF(171, 16) << "" << QStringLiteral("筆畫");
    }
    void theOtherChineseScriptIsAReadingOfItsOwn()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, focus);
        QFETCH(QString, first);
        QFETCH(QString, second);
        TesseractRecognizer recognizer;
        REQUIRE_MODELS(QStringLiteral("chi_sim"), QStringLiteral("chi_tra"));
        const QImage image(QStringLiteral(ORLYN_TEST_DATA "/screen/windows/") + capture + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        const QList<TextRecognizer::Line> lines =
            recognizer.recognize(image, {QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")}, focus);
        QHash<QString, QString> read;
        QStringList order;
        for (const TextRecognizer::Line &l : lines) {
            if (!order.contains(l.language))
                order << l.language;
            for (const TextRecognizer::Word &w : l.words) {
                read[l.language] += w.text;
                QCOMPARE(w.symbolConfidences.size(), w.text.size()); // one Han character a symbol
                for (double c : w.symbolConfidences)
                    QVERIFY(c >= 0 && c <= 100);
            }
        }
        QVERIFY2(read.value(QStringLiteral("zh-Hans")).contains(first), qPrintable(read.value(QStringLiteral("zh-Hans"))));
        if (second.isEmpty())
            QCOMPARE(order, QStringList{QStringLiteral("zh-Hans")});
        else
            QVERIFY2(order.size() == 2 && read.value(QStringLiteral("zh-Hant")).contains(second),
                     qPrintable(order.join(u',') + u' ' + read.value(QStringLiteral("zh-Hant"))));
    }

    // Captures of a terminal (xterm, Noto Sans Mono CJK SC) at three sizes:
    // a wide Chinese character takes two cells, so the glyphs stand far
    // apart, and the Chinese model misreads them as they are.
    void terminalLinesAreRead_data()
    {
        QTest::addColumn<QString>("capture");
        QTest::addColumn<QPointF>("focus");
        QTest::addColumn<QString>("line");
        const QString first = QStringLiteral("我在图书馆看书");
        const QString second = QStringLiteral("今天下午五点关门");
        QTest::addRow("11 pt, first line") << "term11.png" << QPointF(75, 17) << first;
        QTest::addRow("11 pt, second line") << "term11.png" << QPointF(139, 39) << second;
        QTest::addRow("13 pt, first line") << "term13.png" << QPointF(85, 19) << first;
        QTest::addRow("13 pt, second line") << "term13.png" << QPointF(148, 46) << second;
        QTest::addRow("16 pt, first line") << "term16.png" << QPointF(107, 21) << first;
        QTest::addRow("16 pt, second line") << "term16.png" << QPointF(198, 54) << second;
    }
    void terminalLinesAreRead()
    {
        QFETCH(QString, capture);
        QFETCH(QPointF, focus);
        QFETCH(QString, line);
        TesseractRecognizer recognizer;
        REQUIRE_MODELS(QStringLiteral("chi_sim"));
        const QImage image(QStringLiteral(ORLYN_TEST_DATA "/screen/terminal/") + capture);
        QVERIFY(!image.isNull());
        const QList<TextRecognizer::Line> lines =
            recognizer.recognize(image, {QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant")}, focus);
        // The surer reading first; the other script's may follow it (when
        // the first was unsure somewhere), as its own.
        QList<TextRecognizer::Line> first;
        for (const TextRecognizer::Line &l : lines)
            if (l.language == lines.first().language)
                first << l;
        QString read;
        for (const TextRecognizer::Line &l : std::as_const(first))
            for (const TextRecognizer::Word &w : l.words)
                read += w.text;
        QVERIFY2(read.contains(line), qPrintable(read));
        // The words' boxes are mapped back onto the capture: the line spans
        // its ink from the first glyph to the last, as the pointer finds it.
        QCOMPARE(first.size(), 1);
        const TextRecognizer::Line &l = first.first();
        QVERIFY(!l.inkRuns.isEmpty());
        QVERIFY2(std::abs(l.box.left() - l.inkRuns.first().first) <= 6 &&
                     std::abs(l.box.right() - l.inkRuns.last().second) <= 6,
                 qPrintable(QStringLiteral("line %1..%2, ink %3..%4")
                                .arg(l.box.left())
                                .arg(l.box.right())
                                .arg(l.inkRuns.first().first)
                                .arg(l.inkRuns.last().second)));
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
