/*
 * Checks the geometry that places recognised text on screen: turning a box given in fractions of
 * an image into display coordinates, and giving each character of a line a box. Character boxes
 * come either from a callback that stands in for the recogniser or from an equal division of the
 * line, never from a mix of the two. The tests need no image or recogniser, since they pass in
 * plain rectangles and strings.
 */
#include "ocrboxes.h"

#include <QTest>

using Boxes = QList<QRectF>;

class OcrBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void toDisplay_data()
    {
        QTest::addColumn<QRectF>("normalised");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QRectF>("expected");
        // The fractions count y from the bottom edge, the display from the top, so y is flipped:
        // 200 + (1 - 0.2 - 0.6) * 50 = 210.
        QTest::addRow("line in a capture") << QRectF(0.25, 0.2, 0.5, 0.6) << QRectF(100, 200, 400, 50)
                                           << QRectF(200, 210, 200, 30);
        QTest::addRow("bottom-left corner") << QRectF(0, 0, 0.1, 0.1) << QRectF(0, 0, 900, 130)
                                            << QRectF(0, 117, 90, 13);
        QTest::addRow("whole image") << QRectF(0, 0, 1, 1) << QRectF(-20, 5, 900, 130) << QRectF(-20, 5, 900, 130);
    }
    void toDisplay()
    {
        QFETCH(QRectF, normalised);
        QFETCH(QRectF, rect);
        QFETCH(QRectF, expected);
        const QRectF r = OcrBoxes::toDisplay(normalised, rect);
        // Fractions such as 0.1 have no exact binary form, hence the small tolerance on each side.
        QVERIFY2(qAbs(r.x() - expected.x()) < 1e-9 && qAbs(r.y() - expected.y()) < 1e-9 &&
                     qAbs(r.width() - expected.width()) < 1e-9 && qAbs(r.height() - expected.height()) < 1e-9,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }

    // The recogniser's own box of each character is 0.05 wide at 0.1 steps;
    // `missingFrom` drops the boxes from that position on, `wideAt` makes
    // one box 0.7 of the line wide.
    void characterBoxes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("missingFrom");
        QTest::addColumn<int>("wideAt");
        // True where the result must equal an equal division of the whole line.
        QTest::addColumn<bool>("even");
        QTest::addColumn<int>("count");
        // How often the callback may run, which shows where asking stops.
        QTest::addColumn<int>("asked");

        QTest::addRow("Han and CJK punctuation only: even, nothing asked")
            << QString::fromUtf8("图书馆，今天。") << -1 << -1 << true << 7 << 0;
        QTest::addRow("6 Han of 10: boxes asked") << QString::fromUtf8("图书馆今天下abcd") << -1 << -1 << false << 10
                                                  << 10;
        QTest::addRow("5 Han of 10: boxes asked") << QString::fromUtf8("图书馆今天abcde") << -1 << -1 << false << 10
                                                  << 10;
        QTest::addRow("Latin line: own boxes") << QStringLiteral("maison") << -1 << -1 << false << 6 << 6;
        QTest::addRow("one Han character: asked, never even") << QString::fromUtf8("书") << -1 << -1 << false << 1
                                                              << 1;
        QTest::addRow("one character, wide box kept") << QStringLiteral("a") << -1 << 0 << false << 1 << 1;
        QTest::addRow("one character without a box: the line's") << QStringLiteral("a") << 0 << -1 << true << 1
                                                                  << 1;
        // The third box, 0.7 of the line, ends the asking after 3 calls, and the two boxes already
        // accepted are dropped for even ones.
        QTest::addRow("a box wider than 0.6 of the line") << QStringLiteral("maison") << -1 << 2 << true << 6 << 3;
        QTest::addRow("a later box missing: no mix") << QStringLiteral("maison") << 4 << -1 << true << 6 << 5;
        // The accent is a code unit of its own but shares the box of its e, so 13 units make 12
        // boxes.
        QTest::addRow("combining accent: one character")
            << QString::fromUtf8("cafe\u0301 au lait") << -1 << -1 << false << 12 << 12;
        QTest::addRow("emoji with a modifier: one character")
            << QString::fromUtf8("ok \U0001F44D\U0001F3FD") << -1 << -1 << false << 4 << 4;
    }
    void characterBoxes()
    {
        QFETCH(QString, text);
        QFETCH(int, missingFrom);
        QFETCH(int, wideAt);
        QFETCH(bool, even);
        QFETCH(int, count);
        QFETCH(int, asked);
        const QRectF line(0.1, 0.3, 1.0, 0.4);
        int calls = 0;
        const Boxes boxes = OcrBoxes::characterBoxes(text, line, [&](int i) -> std::optional<QRectF> {
            ++calls;
            // Without the check for 0 or more, the -1 that means "none missing" would drop every
            // box.
            if (missingFrom >= 0 && i >= missingFrom)
                return std::nullopt;
            const double w = i == wideAt ? 0.7 : 0.05;
            return QRectF(0.1 + 0.1 * i, 0.3, w, 0.4);
        });
        QCOMPARE(boxes.size(), count);
        QCOMPARE(calls, asked);
        QCOMPARE(boxes, even ? OcrBoxes::evenBoxes(line, count) : boxes);
        // The callback places box i at 0.1 + 0.1 * i, so this also holds i to be the character's
        // position, not its code unit's.
        if (!even)
            for (int i = 0; i < count; ++i)
                QCOMPARE(boxes[i].left(), 0.1 + 0.1 * i);
    }

    void evenBoxes()
    {
        const Boxes boxes = OcrBoxes::evenBoxes(QRectF(10, 20, 90, 12), 3);
        QCOMPARE(boxes, (Boxes{QRectF(10, 20, 30, 12), QRectF(40, 20, 30, 12), QRectF(70, 20, 30, 12)}));
        // A count of zero gives an empty list.
        QVERIFY(OcrBoxes::evenBoxes(QRectF(10, 20, 90, 12), 0).isEmpty());
    }
};

QTEST_APPLESS_MAIN(OcrBoxesTest)
#include "tst_ocrboxes.moc"
