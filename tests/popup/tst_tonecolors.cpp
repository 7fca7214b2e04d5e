/*
 * Checks the colours of the bubble: characters coloured by the tone of their syllable, as runs and
 * as HTML, and the accent colour that follows a light or dark look. The accent test changes the
 * application's palette, which is why this program needs a QGuiApplication and the full
 * QTEST_MAIN.
 */
#include "bubblecolors.h"
#include "pinyin.h"
#include "tonecoloredhanzi.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

class ToneColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void toneColoredHanzi_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pinyin");
        QTest::addColumn<QList<int>>("tones"); // 0: the primary colour
        QTest::addRow("two characters, two syllables") << QStringLiteral("你好") << "ni3 hao3" << QList<int>{3, 3};
        // Characters and syllables are paired by position, so when the counts differ no pairing
        // can be trusted and every character stays in the primary colour.
        QTest::addRow("two characters, three syllables") << QStringLiteral("你好") << "ni3 hao3 ma5" << QList<int>{0, 0};
        QTest::addRow("two characters, one syllable") << QStringLiteral("你好") << "ni3" << QList<int>{0, 0};
        QTest::addRow("mixed tones") << QStringLiteral("中国") << "zhong1 guo2" << QList<int>{1, 2};
        QTest::addRow("empty") << "" << "" << QList<int>{};
    }

    void toneColoredHanzi()
    {
        QFETCH(QString, text);
        QFETCH(QString, pinyin);
        QFETCH(QList<int>, tones);
        // The leading colons reach the free function; without them the name would mean this test
        // method.
        const QList<ToneRun> runs = ::toneColoredHanzi(text, pinyin);
        QCOMPARE(runs.size(), tones.size());
        QString joined;
        for (int i = 0; i < runs.size(); ++i) {
            joined += runs[i].text;
            // An invalid QColor is how a run asks for the primary colour.
            QCOMPARE(runs[i].color, tones[i] ? Pinyin::toneColor(tones[i]) : QColor());
        }
        QCOMPARE(joined, text);
    }

    void htmlCarriesTheColours()
    {
        // Two characters and two syllables, so the colours apply, and the second character must
        // come out escaped.
        const QString html = toneColoredHanziHtml(QStringLiteral("你<"), QStringLiteral("ni3 xx4"));
        QVERIFY(html.contains(Pinyin::toneColor(3).name()));
        QVERIFY(html.contains(QStringLiteral("&lt;")));
    }

    void accentFollowsTheLook_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QColor>("color");
        QTest::addRow("light") << false << QColor::fromRgbF(0.7, 0.25, 0.0);
        QTest::addRow("dark") << true << QColor::fromRgbF(1.0, 0.68, 0.32);
    }

    void accentFollowsTheLook()
    {
        QFETCH(bool, dark);
        QFETCH(QColor, color);
        QCOMPARE(AccentInk::color(dark), color);
        // The desktop's look comes from the palette's window colour.
        QGuiApplication::setPalette(QPalette(dark ? QColor(30, 30, 30) : QColor(240, 240, 240)));
        QCOMPARE(BubbleColors::desktopIsDark(), dark);
        // Without an argument the accent asks the palette just set.
        QCOMPARE(AccentInk::color(), color);
    }
};

QTEST_MAIN(ToneColorsTest)
#include "tst_tonecolors.moc"
