/*
 * Checks how two strings, split into characters, are paired: which character of the second stands
 * against each one of the first, and how many edits separate them. A table covers plain equality,
 * and a separate test passes its own comparison.
 */
#include "characteralignment.h"
#include "textcuts.h"

#include <QTest>

// Two readings of a line matched character to character.
class CharacterAlignmentTest : public QObject
{
    Q_OBJECT

private slots:
    void matchesInOrder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // One entry per character of first, holding an index into second, or -1 where it has no
        // partner.
        QTest::addColumn<QList<qsizetype>>("partner");
        QTest::addColumn<int>("edits");
        QTest::addRow("the same") << QStringLiteral("他见多识广") << QStringLiteral("他见多识广")
                                  << QList<qsizetype>{0, 1, 2, 3, 4} << 0;
        QTest::addRow("one character added: the rest keep their partners")
            << QStringLiteral("他见多识广") << QStringLiteral("他和见多识广") << QList<qsizetype>{0, 2, 3, 4, 5} << 1;
        // 去 at index 2 has no partner, so 图书馆 at 3, 4 and 5 pairs with 2, 3 and 4.
        QTest::addRow("one character left out") << QStringLiteral("我们去图书馆") << QStringLiteral("我们图书馆")
                                                << QList<qsizetype>{0, 1, -1, 2, 3, 4} << 1;
        // 图 and 回 stay partners although they differ: a replacement costs one edit, where a
        // removal plus an addition would cost two.
        QTest::addRow("one changed in place") << QStringLiteral("图书馆") << QStringLiteral("回书馆")
                                              << QList<qsizetype>{0, 1, 2} << 1;
        QTest::addRow("nothing to match") << QStringLiteral("书") << QString() << QList<qsizetype>{-1} << 1;
    }
    void matchesInOrder()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QList<qsizetype>, partner);
        QFETCH(int, edits);
        const CharacterAlignment a = CharacterAlignment::of(TextCuts::characters(first), TextCuts::characters(second));
        QCOMPARE(a.partner, partner);
        QCOMPARE(a.edits, edits);
    }

    // Characters told alike by the caller match: a character and its other
    // script's form.
    void alikeCharactersMatch()
    {
        const QString first = QStringLiteral("我们今天");
        const QString second = QStringLiteral("我和們今天");
        // One-way: a comes from first and b from second, so 们 matches 們 only in that order.
        const auto same = [](QStringView a, QStringView b) { return a == b || (a == u"们" && b == u"們"); };
        const CharacterAlignment a = CharacterAlignment::of(TextCuts::characters(first), TextCuts::characters(second), same);
        QCOMPARE(a.partner, (QList<qsizetype>{0, 2, 3, 4}));
        // Only the added 和 counts; 们 against 們 costs nothing.
        QCOMPARE(a.edits, 1);
    }
};

QTEST_GUILESS_MAIN(CharacterAlignmentTest)

#include "tst_characteralignment.moc"
