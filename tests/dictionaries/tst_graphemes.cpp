/*
 * Checks how text is cut into the characters a reader sees, measured in UTF-16 units.
 * Graphemes::boundaries() gives the start of each character and the end of the text, count() has
 * to agree with it, leading() gives the same kind of list for the first few characters, and
 * isSingle() tells whether a text is exactly one character.
 */
#include "graphemes.h"

#include <QTest>

class GraphemesTest : public QObject
{
    Q_OBJECT

private slots:
    void boundaries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<qsizetype>>("bounds");
        QTest::addRow("empty") << QString() << QList<qsizetype>{0};
        QTest::addRow("Chinese and ASCII") << QStringLiteral("中a。") << QList<qsizetype>{0, 1, 2, 3};
        // U+20000 is a surrogate pair in UTF-16, so "x" begins at 2, not 1.
        QTest::addRow("supplementary plane") << QString::fromUcs4(U"\U00020000x") << QList<qsizetype>{0, 2, 3};
        QTest::addRow("combining mark") << QStringLiteral("e\u0301中") << QList<qsizetype>{0, 2, 3};
        QTest::addRow("variation selector") << QStringLiteral("中\uFE00国") << QList<qsizetype>{0, 2, 3};
        QTest::addRow("CR LF is one") << QStringLiteral("a\r\nb") << QList<qsizetype>{0, 1, 3, 4};
        // Two units for each emoji and one for the joiner U+200D make 5; "!" then ends at 6.
        QTest::addRow("emoji sequence") << QString::fromUcs4(U"\U0001F469\u200D\U0001F4BB!")
                                        << QList<qsizetype>{0, 5, 6};
    }

    void boundaries()
    {
        QFETCH(QString, text);
        QFETCH(QList<qsizetype>, bounds);
        QCOMPARE(Graphemes::boundaries(text), bounds);
        // The list holds the closing bound too, so empty text, with {0}, counts as no characters.
        QCOMPARE(Graphemes::count(text), int(bounds.size() - 1));
    }

    void leading()
    {
        QCOMPARE(Graphemes::leading(u"中国人", 2), (QList<qsizetype>{0, 1, 2}));
        QCOMPARE(Graphemes::leading(u"中国", 5), (QList<qsizetype>{0, 1, 2}));
        QCOMPARE(Graphemes::leading(u"中国", 0), QList<qsizetype>{0});
        // The character after the last one taken may extend it.
        QCOMPARE(Graphemes::leading(u"中国\u0301人", 2), (QList<qsizetype>{0, 1, 3}));
        // A character longer than the first window.
        const QString longMark = QStringLiteral("a") + QString(200, QChar(0x0301)) + QStringLiteral("b");
        // "a" and its 200 marks end at 201; a bound at a window's edge would split them.
        QCOMPARE(Graphemes::leading(longMark, 1), (QList<qsizetype>{0, 201}));
        QCOMPARE(Graphemes::leading(longMark, 2), (QList<qsizetype>{0, 201, 202}));
    }

    void single()
    {
        QVERIFY(Graphemes::isSingle(u"中"));
        QVERIFY(Graphemes::isSingle(u"中\uFE00"));
        QVERIFY(!Graphemes::isSingle(u"中国"));
        QVERIFY(!Graphemes::isSingle(u""));
        QVERIFY(Graphemes::isSingle(QString::fromUcs4(U"\U00020000")));
    }
};

QTEST_GUILESS_MAIN(GraphemesTest)
#include "tst_graphemes.moc"
