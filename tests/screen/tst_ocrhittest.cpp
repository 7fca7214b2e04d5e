/*
 * Checks which character of which recognised line a screen point falls on. Each row lays out lines
 * with evenly spaced character boxes, gives a point, and names the expected line and character
 * index, or an empty text for no hit. The rows walk through a near pass close to the line, a wider
 * pass that reaches further, and the rules that settle shared edges and competing lines. Hit or
 * miss, the test also requires the stored word rectangle to stay untouched.
 */
#include "hoverlookup.h"
#include "ocrhittest.h"
#include "textcuts.h"

#include <QTest>

namespace {

// A line of `text` whose characters are `w` wide from `x`, `h` high from `y`.
OCRLine line(const QString &text, double x, double y, double w, double h)
{
    // The width starts at 0 and is set once the boxes are counted. Boxes go by TextCuts
    // characters, not UTF-16 units, so a letter with its combining accent gets one box.
    OCRLine l{text, QRectF(x, y, 0, h), {}};
    for (qsizetype i = 0; i < TextCuts::count(text); ++i)
        l.charRects << QRectF(x + i * w, y, w, h);
    l.rect.setWidth(l.charRects.size() * w);
    return l;
}

} // namespace

// Lets QTest carry a list of lines as a data column.
Q_DECLARE_METATYPE(QList<OCRLine>)

class OcrHitTestTest : public QObject
{
    Q_OBJECT

private slots:
    void hitTest_data()
    {
        QTest::addColumn<QList<OCRLine>>("lines");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QString>("text"); // empty: no hit
        QTest::addColumn<int>("index");

        // Six boxes of 10 by 20: the line spans x 100 to 160 and y 100 to 120, and x = 125 falls
        // in box 2, from 120 to 130.
        const OCRLine abc = line("abcdef", 100, 100, 10, 20);
        QTest::addRow("inside a character") << QList<OCRLine>{abc} << QPointF(125, 110) << "abcdef" << 2;
        QTest::addRow("2.5 above: near pass") << QList<OCRLine>{abc} << QPointF(105, 97.5) << "abcdef" << 0;
        QTest::addRow("3.5 above: wide pass") << QList<OCRLine>{abc} << QPointF(105, 96.5) << "abcdef" << 0;
        QTest::addRow("8 above: wide pass") << QList<OCRLine>{abc} << QPointF(105, 92.0) << "abcdef" << 0;
        QTest::addRow("8.5 above: nothing") << QList<OCRLine>{abc} << QPointF(105, 91.5) << "" << -1;
        QTest::addRow("at the bottom edge + 3: nothing near, wide finds")
            << QList<OCRLine>{abc} << QPointF(105, 123) << "abcdef" << 0;
        QTest::addRow("40 high: 14 below") << QList<OCRLine>{line("tall", 0, 0, 10, 40)} << QPointF(5, 53.5)
                                           << "tall" << 0;
        QTest::addRow("40 high: 14.5 below") << QList<OCRLine>{line("tall", 0, 0, 10, 40)} << QPointF(5, 54.5)
                                             << "" << -1;
        QTest::addRow("4 right of the end: wide pass, nearest middle")
            << QList<OCRLine>{abc} << QPointF(163.5, 110) << "abcdef" << 5;
        QTest::addRow("left of the first character: first")
            << QList<OCRLine>{abc} << QPointF(99, 110) << "abcdef" << 0;
        QTest::addRow("shared edge: the first of the two")
            << QList<OCRLine>{abc} << QPointF(120, 110) << "abcdef" << 1;
        // The blank is box 2, from 120 to 130, and c is box 3, from 130 to 140. At x = 130 the
        // letter wins although the blank comes first, so a blank is chosen only when the point is
        // strictly inside it.
        QTest::addRow("edge shared by a blank and a letter: the letter")
            << QList<OCRLine>{line("ab cd", 100, 100, 10, 20)} << QPointF(130, 110) << "ab cd" << 3;
        QTest::addRow("edge shared by a letter and a blank: the letter")
            << QList<OCRLine>{line("ab cd", 100, 100, 10, 20)} << QPointF(120, 110) << "ab cd" << 1;
        QTest::addRow("inside a blank: the blank")
            << QList<OCRLine>{line("ab cd", 100, 100, 10, 20)} << QPointF(125, 110) << "ab cd" << 2;
        // The lines span y 100 to 120 and 118 to 138, so 119 is inside both and their order in the
        // list decides.
        QTest::addRow("two near lines: the first reported wins")
            << QList<OCRLine>{line("first", 0, 100, 10, 20), line("second", 0, 118, 10, 20)} << QPointF(5, 119)
            << "first" << 0;
        // The middles are at y 120 and 90, so the point at 104 is 16 from the first and 14 from
        // the second; the nearer wins although it is listed later.
        QTest::addRow("wide pass: the nearer middle wins")
            << QList<OCRLine>{line("lower", 0, 110, 10, 20), line("upper", 0, 80, 10, 20)} << QPointF(5, 104)
            << "upper" << 0;
        // The middles are at 115 and 85, both 15 from y = 100.
        QTest::addRow("wide pass tie: the first wins")
            << QList<OCRLine>{line("lower", 0, 105, 10, 20), line("upper", 0, 75, 10, 20)} << QPointF(5, 100)
            << "lower" << 0;
        // x = 55 is in the sixth box, the a of "au". The accent is a UTF-16 unit of its own, so
        // that a is at offset 6 in the string, not 5.
        QTest::addRow("combining accent: UTF-16 offset")
            << QList<OCRLine>{line(QString::fromUtf8("cafe\u0301 au lait"), 0, 0, 10, 20)} << QPointF(55, 10)
            << QString::fromUtf8("cafe\u0301 au lait") << 6;
        QTest::addRow("no lines") << QList<OCRLine>{} << QPointF(5, 5) << "" << -1;
        QTest::addRow("near line without boxes: nothing")
            << QList<OCRLine>{OCRLine{"x", QRectF(0, 0, 50, 20), {}}} << QPointF(5, 5) << "" << -1;
    }
    void hitTest()
    {
        QFETCH(QList<OCRLine>, lines);
        QFETCH(QPointF, point);
        QFETCH(QString, text);
        QFETCH(int, index);
        const QRectF before(1, 2, 3, 4);
        // A recognisable value set beforehand, so that a write by hitTest shows up in the
        // comparisons below.
        HoverLookup::setLastWordRect(before);
        const auto hit = OcrHitTest::hitTest(lines, point);
        if (text.isEmpty()) {
            QVERIFY(!hit);
            QCOMPARE(HoverLookup::lastWordRect(), std::optional<QRectF>(before));
            return;
        }
        QVERIFY(hit);
        QCOMPARE(hit->text, text);
        QCOMPARE(hit->index, index);
        // Finds the expected line by its text, so the lines within one row need different texts.
        const auto it = std::find_if(lines.cbegin(), lines.cend(), [&](const OCRLine &l) { return l.text == text; });
        QCOMPARE(hit->rect, it->rect);
        QCOMPARE(hit->charRects, it->charRects);
        // Every pass's reading is hit-tested: where the bubble goes is for
        // the read that takes one of them to say.
        QCOMPARE(HoverLookup::lastWordRect(), std::optional<QRectF>(before));
    }
};

QTEST_APPLESS_MAIN(OcrHitTestTest)
#include "tst_ocrhittest.moc"
