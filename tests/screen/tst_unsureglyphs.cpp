#include "builtcedict.h"
#include "unsureglyphs.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

namespace {

constexpr int kCell = 40;

// `shown` drawn one character a cell, dark on light, in `family`; the box
// of each cell.
QImage drawnLine(const QString &shown, const QString &family, QList<QRectF> &boxes)
{
    QImage image(20 + int(shown.size()) * kCell + 20, kCell + 20, QImage::Format_RGB32);
    image.fill(QColor(0xfb, 0xfb, 0xfa));
    QPainter p(&image);
    QFont font(family);
    font.setPixelSize(kCell - 6);
    p.setFont(font);
    p.setPen(QColor(0x1a, 0x1a, 0x1a));
    boxes.clear();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QRectF cell(20 + i * kCell, 10, kCell, kCell);
        p.drawText(cell, Qt::AlignCenter, shown.mid(i, 1));
        boxes << cell;
    }
    return image;
}

QStringList characters(const QString &text)
{
    QStringList out;
    for (const QChar c : text)
        out << QString(c);
    return out;
}

} // namespace

// The glyphs a Chinese reading that stands was unsure of, taken from the
// other script's reading where that one holds a character both scripts
// write alike and the glyph looks like it; on the dictionary the build
// makes.
class UnsureGlyphsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { REQUIRE_BUILT_DATA("cedict.txt", "unihan.tsv", "wordfreq.tsv"); }

    void theGlyphDecidesAnUnsureCharacter_data()
    {
        QTest::addColumn<QString>("shown");    // drawn on the line
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("standing"); // the reading that stands
        QTest::addColumn<double>("sure");      // how sure it was of its last character
        QTest::addColumn<QString>("other");    // the other script's reading
        QTest::addColumn<QString>("expected");
        const QString jp = QStringLiteral("Noto Sans CJK JP");
        const QString sc = QStringLiteral("Noto Sans CJK SC");
        for (const QString &family : {jp, sc}) {
            const char *font = family == jp ? "Japanese-shaped" : "Chinese-shaped";
            QTest::addRow("遍 read 逼, unsure, %s", font)
                << QStringLiteral("三遍") << family << QStringLiteral("三逼") << 80.0 << QStringLiteral("三遍")
                << QStringLiteral("三遍");
            QTest::addRow("遍 read 远, unsure, %s", font)
                << QStringLiteral("两遍") << family << QStringLiteral("两远") << 82.0 << QStringLiteral("兩遍")
                << QStringLiteral("两遍");
            QTest::addRow("门 read 让, unsure, other reads 門, %s", font)
                << QStringLiteral("出门") << family << QStringLiteral("出让") << 70.0 << QStringLiteral("出門")
                << QStringLiteral("出让");
            QTest::addRow("逼 drawn, unsure, other reads 遍, %s", font)
                << QStringLiteral("逼近") << family << QStringLiteral("逼近") << 75.0 << QStringLiteral("遍近")
                << QStringLiteral("逼近");
        }
        QTest::addRow("sure of its character")
            << QStringLiteral("三遍") << jp << QStringLiteral("三逼") << 95.0 << QStringLiteral("三遍")
            << QStringLiteral("三逼");
        QTest::addRow("a confidence not told")
            << QStringLiteral("三遍") << jp << QStringLiteral("三逼") << -1.0 << QStringLiteral("三遍")
            << QStringLiteral("三逼");
    }
    // 门 read 让 stays: the other reading's 門 is the other script's own
    // form, which would change the line's script.
    void theGlyphDecidesAnUnsureCharacter()
    {
        QFETCH(QString, shown);
        QFETCH(QString, family);
        QFETCH(QString, standing);
        QFETCH(double, sure);
        QFETCH(QString, other);
        QFETCH(QString, expected);
        QList<QRectF> boxes;
        const QImage image = drawnLine(shown, family, boxes);
        UnsureGlyphs::Reading first{characters(standing), boxes, {99}};
        first.confidences << sure;
        const UnsureGlyphs::Reading second{characters(other), boxes, {99, 99}};
        QCOMPARE(UnsureGlyphs::mended(first, second, image, builtCEDict()).join(QString()), expected);
    }

    // A reading without a confidence or a box for each character is left
    // as it is.
    void aReadingWithoutItsMeasuresStays()
    {
        QList<QRectF> boxes;
        const QImage image = drawnLine(QStringLiteral("三遍"), QStringLiteral("Noto Sans CJK JP"), boxes);
        const UnsureGlyphs::Reading other{characters(QStringLiteral("三遍")), boxes, {99, 99}};
        const UnsureGlyphs::Reading noConfidences{characters(QStringLiteral("三逼")), boxes, {}};
        QCOMPARE(UnsureGlyphs::mended(noConfidences, other, image, builtCEDict()), characters(QStringLiteral("三逼")));
        const UnsureGlyphs::Reading oneBox{characters(QStringLiteral("三逼")), boxes.mid(0, 1), {99, 80}};
        QCOMPARE(UnsureGlyphs::mended(oneBox, other, image, builtCEDict()), characters(QStringLiteral("三逼")));
    }

    void sharedCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("shared");
        QTest::addRow("遍") << QStringLiteral("遍") << true;
        QTest::addRow("人") << QStringLiteral("人") << true;
        QTest::addRow("我") << QStringLiteral("我") << true;
        QTest::addRow("门, simplified") << QStringLiteral("门") << false;
        QTest::addRow("門, traditional") << QStringLiteral("門") << false;
        QTest::addRow("這, traditional") << QStringLiteral("這") << false;
    }
    void sharedCharacters()
    {
        QFETCH(QString, character);
        QFETCH(bool, shared);
        QCOMPARE(UnsureGlyphs::sharedByBothScripts(character, builtCEDict()), shared);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    UnsureGlyphsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_unsureglyphs.moc"
