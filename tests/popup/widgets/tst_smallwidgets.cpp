/*
 * Checks the small parts that bubbles are built from: the note under a translated definition, the
 * language switch, segments, dividers, chips, symbols and emoji pictures. The first two read a
 * TranslationModel and answer clicks by changing it or running its callbacks. Segments, dividers
 * and chips are checked by numbers, where sizes grow with a scale k and colours are the current
 * bubble colours at a fraction of their alpha. Symbols and emoji are checked for sharing, by
 * comparing cache keys and not pixels.
 */
#include "bubblecolors.h"
#include "bubbleicons.h"
#include "bubbleparts.h"
#include "chipframe.h"
#include "deftransnote.h"
#include "langswitchbutton.h"
#include "segdivider.h"
#include "seglabel.h"
#include "testplatform.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtMath>
#include <QTest>

namespace {
// Colours keep their alpha in 16 bits.
bool near(double a, double b)
{
    // One step of a 16-bit alpha is about 0.000015, so 0.002 absorbs the rounding and still tells
    // apart the fractions used below, such as 0.11 and 0.17.
    return qAbs(a - b) < 0.002;
}
}

class SmallWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_platform = std::make_unique<TestPlatform>();
        m_platform->install();
        m_platform->defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
    }

    void defTransNote_data()
    {
        QTest::addColumn<QString>("defFrom"); // "-": none
        QTest::addColumn<QStringList>("defTrans");
        QTest::addColumn<QString>("text");
        QTest::addRow("from English") << "en" << QStringList{"a", "b"} << "↻ Définition traduite de anglais";
        // A dictionary code is shown as the source's own name, without the words for a translation
        // from a language.
        QTest::addRow("French-Chinese dictionary") << "cfdict" << QStringList{"a"} << "📖 CFDICT";
        // A code with no known name is shown as it stands, so the note still appears.
        QTest::addRow("code outside the table") << "ko" << QStringList{"a"} << "↻ Définition traduite de ko";
        QTest::addRow("nothing translated") << "en" << QStringList{} << "";
        QTest::addRow("no source") << "-" << QStringList{"a"} << "";
    }
    void defTransNote()
    {
        QFETCH(QString, defFrom);
        QFETCH(QStringList, defTrans);
        QFETCH(QString, text);
        auto model = TranslationModel::create();
        // "-" is turned into no value at all, since a QString column cannot hold an absent source.
        model->setDefFrom(defFrom == QStringLiteral("-") ? std::nullopt : std::optional<QString>(defFrom));
        model->setDefTrans(defTrans);
        // The wording is computed from the model alone, so it is checked before any widget exists;
        // the note then hides itself exactly when this text is empty.
        QCOMPARE(DefTransNote::noteText(*model), text);
        int resized = 0;
        model->onResize = [&] { ++resized; };
        DefTransNote note(model);
        QCOMPARE(note.isHidden(), text.isEmpty());
        if (text.isEmpty())
            return;
        auto *link = note.findChild<QPushButton *>(QStringLiteral("noteSwitch"));
        QCOMPARE(link->text(), QStringLiteral("Voir l'original"));
        link->click();
        QVERIFY(model->showOriginalDef());
        // Waits with the event loop running, as the resize request need not arrive within the
        // click itself.
        QTRY_COMPARE(resized, 1);
        // Searched again after the click, because the note may hold more than one link of this
        // name. It is enough that one not hidden now offers the way back, and the earlier pointer
        // is not used again.
        const QList<QPushButton *> links = note.findChildren<QPushButton *>(QStringLiteral("noteSwitch"));
        QVERIFY(std::any_of(links.begin(), links.end(), [](QPushButton *b) {
            return !b->isHidden() && b->text() == QStringLiteral("Voir la traduction");
        }));
    }

    void langSwitch_data()
    {
        QTest::addColumn<QString>("altLang"); // empty: none
        QTest::addColumn<QString>("text");
        QTest::addRow("English") << "en" << "⇄ EN";
        QTest::addRow("Chinese") << "zh" << "⇄ 中";
        QTest::addRow("outside the table") << "ru" << "⇄ ru";
        QTest::addRow("none") << "" << "";
    }
    void langSwitch()
    {
        QFETCH(QString, altLang);
        QFETCH(QString, text);
        auto model = TranslationModel::create();
        if (!altLang.isEmpty())
            model->altLang = altLang;
        int switched = 0;
        model->switchLang = [&] { ++switched; };
        QWidget parent;
        QPalette desktop = parent.palette();
        // An unlikely accent colour, so that finding 1,2,3 in the style sheet proves it was taken
        // from the parent's palette. It is set before the button is made.
        desktop.setColor(QPalette::Highlight, QColor(1, 2, 3));
        parent.setPalette(desktop);
        // Qt counts a new widget without a parent as hidden until it is shown. Under a parent that
        // is not on screen, the button is hidden only if it hides itself. The parent also deletes
        // it.
        auto &b = *new LangSwitchButton(model, &parent);
        QCOMPARE(b.isHidden(), altLang.isEmpty());
        QCOMPARE(b.text(), text);
        if (altLang.isEmpty())
            return;
        // Outlined in the desktop's accent.
        QVERIFY2(b.styleSheet().contains(QStringLiteral("rgba(1,2,3,0.6)")), qPrintable(b.styleSheet()));
        b.click();
        QCOMPARE(switched, 1);
    }

    void segLabel_data()
    {
        QTest::addColumn<bool>("on");
        QTest::addColumn<double>("k");
        QTest::addRow("on, k 1") << true << 1.0;
        QTest::addRow("off, k 1") << false << 1.0;
        // At 1.5 the font is 19.5 pixels, the corner radius 9 and the padding 12 by 6, so a size
        // left unscaled or rounded too early shows up here.
        QTest::addRow("on, k 1.5") << true << 1.5;
        QTest::addRow("off, k 1.5") << false << 1.5;
    }
    void segLabel()
    {
        QFETCH(bool, on);
        QFETCH(double, k);
        SegLabel seg(QStringLiteral("Conjugaison"), QIcon(), on, k);
        QCOMPARE(seg.text(), QStringLiteral("Conjugaison")); // shown as given
        QCOMPARE(BubbleParts::pixelSize(seg.titleFont()), 13 * k);
        QCOMPARE(seg.titleFont().weight(), on ? QFont::DemiBold : QFont::Normal);
        const QColor primary = BubbleColors::current().label;
        // An unselected segment keeps 80 % of the label colour's alpha and, in the next check, has
        // a fully transparent fill.
        QVERIFY(near(seg.titleColor().alphaF(), on ? primary.alphaF() : primary.alphaF() * 0.8));
        QVERIFY(near(seg.fillColor().alphaF(), on ? primary.alphaF() * 0.17 : 0.0));
        QCOMPARE(seg.cornerRadius(), 6 * k);
        QCOMPARE(seg.padding(), QMargins(qRound(8 * k), qRound(4 * k), qRound(8 * k), qRound(4 * k)));
        const QFontMetrics fm(seg.titleFont());
        // The hint is the text plus the padding on both sides: at k 1.5, 24 more in width and 12
        // more in height.
        QCOMPARE(seg.sizeHint(), QSize(fm.horizontalAdvance(seg.text()) + qRound(16 * k), fm.height() + qRound(8 * k)));
        // The segment is its own button; which one is on is the bar's to say.
        QSignalSpy clicked(&seg, &SegLabel::clicked);
        seg.click();
        QCOMPARE(clicked.size(), 1);
        // A click only emits the signal. The state changes through setOn(), and the font weight
        // follows it at once.
        QCOMPARE(seg.isOn(), on);
        seg.setOn(!on);
        QCOMPARE(seg.titleFont().weight(), on ? QFont::Normal : QFont::DemiBold);
    }

    void segDividerAndChipFrame()
    {
        for (const double k : {1.0, 1.5}) {
            SegDivider divider(k);
            QCOMPARE(divider.barHeight(), 14 * k);
            // The width stays 3 at any scale; only the height grows, from 14 at k 1 to 21 at k
            // 1.5.
            QCOMPARE(divider.sizeHint(), QSize(3, qCeil(14 * k))); // a bar 1 wide with 1 on either side
            QCOMPARE(divider.maximumHeight(), qCeil(14 * k));
            QVERIFY(near(divider.barColor().alphaF(), BubbleColors::current().secondaryLabel.alphaF() * 0.3));
        }
        auto *content = new QLabel(QStringLiteral("abc"));
        ChipFrame chip(content);
        // Nothing lays the chip out here, so it has to be told to take its preferred size before
        // it is measured.
        chip.adjustSize();
        // The frame adds 4 in each direction, counting both sides together.
        QCOMPARE(chip.size(), content->sizeHint() + QSize(4, 4));
        const QColor secondary = BubbleColors::current().secondaryLabel;
        QVERIFY(near(chip.fillColor().alphaF(), secondary.alphaF() * 0.11));
        QVERIFY(near(chip.outlineColor().alphaF(), secondary.alphaF() * 0.22));
    }

    // Each bubble asks for the same symbols: made once, then shared, so that
    // their pictures are drawn once; another ink or size is another icon.
    void bubbleSymbolsAreMadeOnce()
    {
        const auto star = BubbleIcons::Symbol::Star;
        const QIcon first = BubbleIcons::icon(star, QColor(200, 40, 40), 16);
        // Null icons share the cache key 0, so without this check the comparison below could pass
        // with no picture made.
        QVERIFY(!first.isNull());
        // Copies of one icon share a cache key, while an icon built anew gets its own even if it
        // looks the same. Equal keys therefore prove sharing.
        QCOMPARE(BubbleIcons::icon(star, QColor(200, 40, 40), 16).cacheKey(), first.cacheKey());
        QVERIFY(BubbleIcons::icon(star, QColor(40, 40, 200), 16).cacheKey() != first.cacheKey());
        QVERIFY(BubbleIcons::icon(star, QColor(200, 40, 40), 24).cacheKey() != first.cacheKey());
    }

    // An emoji is drawn once per font and shown as that picture in every
    // bubble (a colour glyph is slow to measure and paint each time), and
    // still reads as the emoji; another size is another picture.
    void emojiIsDrawnOnceAndKeepsItsName()
    {
        const QFont font = BubbleParts::font(12);
        std::unique_ptr<QLabel> first(BubbleParts::emoji(QStringLiteral("🧩"), font, Qt::black));
        std::unique_ptr<QLabel> second(BubbleParts::emoji(QStringLiteral("🧩"), font, Qt::black));
        std::unique_ptr<QLabel> larger(BubbleParts::emoji(QStringLiteral("🧩"), BubbleParts::font(20), Qt::black));
        QCOMPARE(first->accessibleName(), QStringLiteral("🧩"));
        // The label holds a picture and no text, so the accessible name is what still gives a
        // screen reader the emoji.
        QVERIFY(first->text().isEmpty());
        const QPixmap picture = first->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(second->pixmap().cacheKey(), picture.cacheKey());
        QVERIFY(larger->pixmap().cacheKey() != picture.cacheKey());
        QVERIFY(larger->sizeHint().height() > first->sizeHint().height());
        // As tall as a line of text in that font, so that it sits level with its neighbours.
        QCOMPARE(qRound(picture.deviceIndependentSize().height()), qRound(QFontMetricsF(font).height()));
    }

private:
    std::unique_ptr<TestPlatform> m_platform;
};

QTEST_MAIN(SmallWidgetsTest)
#include "tst_smallwidgets.moc"
