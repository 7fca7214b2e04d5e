/*
 * Checks how numbered pinyin becomes tone-marked text, how tone numbers are read from it, which
 * colour a tone gets and what the marked-vowel table holds. The tests with a matching _data
 * function are table-driven: Qt Test runs the body once per row, and QFETCH reads the columns by
 * name and type. The functions under test are called statically and no fixture is kept, so the
 * tests do not depend on their order.
 */
#include "pinyin.h"

#include <QTest>

class PinyinTest : public QObject
{
    Q_OBJECT

private slots:
    void marked_data()
    {
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QString>("marked");
        QTest::addRow("two syllables") << "ni3 hao3" << "nǐ hǎo";
        QTest::addRow("capital kept") << "Zhong1 guo2" << "Zhōng guó";
        QTest::addRow("u: is ü") << "lu:4" << "lǜ";
        QTest::addRow("nu:3") << "nu:3" << "nǚ";
        // The mark falls on the o of ou but on the second vowel of iu, ui and ue: liu2 gives liú,
        // gui4 gives guì and xue2 gives xué.
        QTest::addRow("ou, iu, ui, ue") << "zhou1 guo2 liu2 gui4 xue2" << "zhōu guó liú guì xué";
        QTest::addRow("neutral tone") << "ma5" << "ma";
        QTest::addRow("capital O of ou") << "Ou1 an1" << "Ōu ān";
        QTest::addRow("no vowel to mark") << "m2" << "m";
        // A digit that is no tone stays in the text, whereas the 5 of ma5 is removed without
        // leaving a mark.
        QTest::addRow("6 is no tone") << "ma6" << "ma6";
        QTest::addRow("runs of blanks") << "  ni3   hao3 " << "nǐ hǎo";
        QTest::addRow("empty") << "" << "";
        QTest::addRow("capital U: takes a lowercase mark") << "LU:4" << "Lǜ";
        QTest::addRow("a before i") << "hai3 bao3" << "hǎi bǎo";
        QTest::addRow("e of ei") << "mei3" << "měi";
        QTest::addRow("already marked passes") << "hǎo" << "hǎo";
        QTest::addRow("no digit keeps u: replaced") << "nu:" << "nü";
        QTest::addRow("Latin word in a reading") << "A A zhi4" << "A A zhì";
    }

    void marked()
    {
        QFETCH(QString, numbered);
        QFETCH(QString, marked);
        QCOMPARE(Pinyin::marked(numbered), marked);
    }

    void tones_data()
    {
        QTest::addColumn<QString>("numbered");
        QTest::addColumn<QList<int>>("tones");
        // A syllable without a digit yields 0 instead of being skipped, so the list stays aligned
        // with the syllables; 5 is kept as 5.
        QTest::addRow("mixed") << "ni3 hao5 ma" << QList<int>{3, 5, 0};
        QTest::addRow("empty") << "" << QList<int>{};
        QTest::addRow("6 is no tone") << "ma6 ma1" << QList<int>{0, 1};
    }

    void tones()
    {
        QFETCH(QString, numbered);
        QFETCH(QList<int>, tones);
        QCOMPARE(Pinyin::tones(numbered), tones);
    }

    void toneDigit()
    {
        QCOMPARE(Pinyin::toneDigit(QString()), 0);
        QCOMPARE(Pinyin::toneDigit(QStringLiteral("hao3")), 3);
        QCOMPARE(Pinyin::toneDigit(QStringLiteral("ma5")), 5);
        QCOMPARE(Pinyin::toneDigit(QStringLiteral("ma0")), 0);
        QCOMPARE(Pinyin::toneDigit(QStringLiteral("hao")), 0);
    }

    void toneColor()
    {
        QCOMPARE(Pinyin::toneColor(1), QColor::fromRgbF(0.89f, 0.2f, 0.2f));
        QCOMPARE(Pinyin::toneColor(2), QColor::fromRgbF(0.15f, 0.62f, 0.25f));
        QCOMPARE(Pinyin::toneColor(3), QColor::fromRgbF(0.16f, 0.42f, 0.86f));
        QCOMPARE(Pinyin::toneColor(4), QColor::fromRgbF(0.58f, 0.27f, 0.8f));
        // Other values share the secondary colour, distinct from the four tones.
        const QColor secondary = Pinyin::toneColor(0);
        QCOMPARE(Pinyin::toneColor(5), secondary);
        QCOMPARE(Pinyin::toneColor(7), secondary);
        for (int t = 1; t <= 4; ++t)
            QVERIFY(Pinyin::toneColor(t) != secondary);
    }

    void vowelTable()
    {
        const auto &t = Pinyin::vowelTable();
        QCOMPARE(t.size(), 9);
        // The string is ordered by tone, first to fourth: tone 3 is the third character, ǚ, as in
        // nǚ from nu:3.
        QCOMPARE(t.value(u'ü'), QStringLiteral("ǖǘǚǜ"));
        QVERIFY(!t.contains(u'I'));
    }
};

QTEST_GUILESS_MAIN(PinyinTest)
#include "tst_pinyin.moc"
