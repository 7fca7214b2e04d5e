#include "glyphshapes.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTest>

// A glyph drawn on a screen looks like its own character more than like the
// other script's form of it, or like the look-alike a model reads there.
class GlyphShapesTest : public QObject
{
    Q_OBJECT

    // `c` drawn at `pixels` in `family`, dark on light or light on dark, and
    // the box the glyph stands in.
    static std::pair<QImage, QRectF> drawn(const QString &c, const QString &family, int pixels, bool dark)
    {
        QImage image(pixels * 3, pixels * 2, QImage::Format_RGB32);
        image.fill(dark ? QColor(0x1f, 0x1f, 0x1f) : QColor(0xfb, 0xfb, 0xfa));
        QFont font(family);
        font.setPixelSize(pixels);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(dark ? QColor(0xee, 0xee, 0xee) : QColor(0x1a, 0x1a, 0x1a));
        const QRectF box(pixels, pixels / 2.0, pixels, pixels);
        p.drawText(box, Qt::AlignCenter, c);
        return {image, box};
    }

private slots:
    void aGlyphLooksLikeItsOwnCharacter_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("dark");
        QTest::addRow("学, not 學") << "学" << "學" << "Noto Sans CJK SC" << 28 << false;
        QTest::addRow("學, not 学") << "學" << "学" << "Noto Sans CJK TC" << 28 << false;
        QTest::addRow("图, not 回") << "图" << "回" << "Noto Sans CJK SC" << 28 << false;
        QTest::addRow("图, not 圖, small") << "图" << "圖" << "Noto Sans CJK SC" << 16 << false;
        QTest::addRow("書, not 书, light on dark") << "書" << "书" << "Noto Sans CJK TC" << 20 << true;
        QTest::addRow("们, not 們, serif") << "们" << "們" << "Noto Serif CJK SC" << 24 << false;
        QTest::addRow("馆, not 館, mono") << "馆" << "館" << "Noto Sans Mono CJK SC" << 15 << false;
    }

    void aGlyphLooksLikeItsOwnCharacter()
    {
        QFETCH(QString, shown);
        QFETCH(QString, other);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, dark);
        const auto [image, box] = drawn(shown, family, pixels, dark);
        QCOMPARE(GlyphShapes::looksLikeFirst(image, box, shown, other), std::optional<bool>(true));
        QCOMPARE(GlyphShapes::looksLikeFirst(image, box, other, shown), std::optional<bool>(false));
    }

    // A box of plain ground, or outside the image, tells nothing.
    void noInkTellsNothing()
    {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QCOMPARE(GlyphShapes::looksLikeFirst(image, QRectF(10, 5, 28, 28), u"学", u"學"), std::nullopt);
        QCOMPARE(GlyphShapes::looksLikeFirst(image, QRectF(100, 100, 28, 28), u"学", u"學"), std::nullopt);
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    GlyphShapesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_glyphshapes.moc"
