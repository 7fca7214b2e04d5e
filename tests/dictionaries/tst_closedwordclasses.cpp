// The closed classes of the grammar, each written once: every member in
// the simplified and the traditional forms a reader meets, and the words
// of other classes that look like them kept out.

#include "closedwordclasses.h"

#include <QtTest>

namespace {

// One enum serves as a column type, so a single table can drive six separate predicates. A new
// enumerator also needs its case in isIn, or its rows will report that no word is a member.
enum class ClosedClass { Numeral, Demonstrative, Direction, Towards, DegreeAdverb, FinalParticle };

bool isIn(ClosedClass c, const QString &word)
{
    // There is no default branch, so a compiler that checks switches over enums can point out an
    // enumerator left unhandled.
    switch (c) {
    case ClosedClass::Numeral:
        return ClosedWordClasses::isChineseNumeral(word);
    case ClosedClass::Demonstrative:
        return ClosedWordClasses::isChineseDemonstrative(word);
    case ClosedClass::Direction:
        return ClosedWordClasses::isChineseDirection(word);
    case ClosedClass::Towards:
        return ClosedWordClasses::isChineseTowards(word);
    case ClosedClass::DegreeAdverb:
        return ClosedWordClasses::isChineseDegreeAdverb(word);
    case ClosedClass::FinalParticle:
        return ClosedWordClasses::isChineseFinalParticle(word);
    }
    // Reached only by a value outside the enumerators; the function still has to return something
    // there.
    return false;
}

} // namespace

// Test columns keep their cells by metatype. The macro has to stand outside any namespace and
// after the complete enum, and before the column that uses it.
Q_DECLARE_METATYPE(ClosedClass)

class ClosedWordClassesTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before chinese() and then runs that slot once per row. The values
    // streamed into a row must follow the columns in number, order and type.
    void chinese_data()
    {
        QTest::addColumn<ClosedClass>("closedClass");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("member");
        // The word goes into the row's name as well as its cell, so a failure reads like "numeral
        // 两" and shows which class and which form broke.
        const auto row = [](const char *name, ClosedClass c, const char *word, bool member) {
            QTest::addRow("%s %s", name, word) << c << QString::fromUtf8(word) << member;
        };
        // Both forms of a character that traditional writing changes.
        row("numeral", ClosedClass::Numeral, "两", true);
        row("numeral", ClosedClass::Numeral, "兩", true);
        row("numeral", ClosedClass::Numeral, "万", true);
        row("numeral", ClosedClass::Numeral, "萬", true);
        row("numeral", ClosedClass::Numeral, "几", true);
        row("numeral", ClosedClass::Numeral, "幾", true);
        // Written the same in both scripts, so one row covers it.
        row("numeral", ClosedClass::Numeral, "半", true);
        // A measure word alone is no numeral, and a numeral with its measure word is none either:
        // the whole string must match, not its beginning.
        row("numeral", ClosedClass::Numeral, "个", false);
        row("numeral", ClosedClass::Numeral, "一个", false);
        row("demonstrative", ClosedClass::Demonstrative, "这", true);
        row("demonstrative", ClosedClass::Demonstrative, "這", true);
        row("demonstrative", ClosedClass::Demonstrative, "该", true);
        row("demonstrative", ClosedClass::Demonstrative, "該", true);
        row("demonstrative", ClosedClass::Demonstrative, "每", true);
        row("demonstrative", ClosedClass::Demonstrative, "这个", false);
        row("demonstrative", ClosedClass::Demonstrative, "他", false);
        row("direction", ClosedClass::Direction, "东", true);
        row("direction", ClosedClass::Direction, "東", true);
        row("direction", ClosedClass::Direction, "后", true);
        row("direction", ClosedClass::Direction, "後", true);
        row("direction", ClosedClass::Direction, "里", true);
        row("direction", ClosedClass::Direction, "裡", true);
        // A longer word built on a direction is kept out, like 这个 among the demonstratives.
        row("direction", ClosedClass::Direction, "前面", false);
        row("direction", ClosedClass::Direction, "中", false);
        row("towards", ClosedClass::Towards, "往", true);
        row("towards", ClosedClass::Towards, "朝", true);
        row("towards", ClosedClass::Towards, "到", false);
        row("degree adverb", ClosedClass::DegreeAdverb, "很", true);
        // Members may have two characters, so a check of single characters would not be enough.
        row("degree adverb", ClosedClass::DegreeAdverb, "非常", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "特别", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "特別", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "比較", true);
        row("degree adverb", ClosedClass::DegreeAdverb, "不", false);
        // Begins with the member 很 but must fail as a whole.
        row("degree adverb", ClosedClass::DegreeAdverb, "很好", false);
        row("final particle", ClosedClass::FinalParticle, "吗", true);
        row("final particle", ClosedClass::FinalParticle, "嗎", true);
        row("final particle", ClosedClass::FinalParticle, "吧", true);
        // A particle too, but not one of this class. The empty word after it must give a plain
        // false.
        row("final particle", ClosedClass::FinalParticle, "的", false);
        row("final particle", ClosedClass::FinalParticle, "", false);
    }
    void chinese()
    {
        QFETCH(ClosedClass, closedClass);
        QFETCH(QString, word);
        QFETCH(bool, member);
        QCOMPARE(isIn(closedClass, word), member);
    }

    void japaneseFinalParticle_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<bool>("member");
        QTest::addRow("ね") << QStringLiteral("ね") << true;
        QTest::addRow("よ") << QStringLiteral("よ") << true;
        QTest::addRow("か") << QStringLiteral("か") << true;
        QTest::addRow("な") << QStringLiteral("な") << true;
        QTest::addRow("わ") << QStringLiteral("わ") << true;
        QTest::addRow("ぞ") << QStringLiteral("ぞ") << true;
        QTest::addRow("さ") << QStringLiteral("さ") << true;
        QTest::addRow("は") << QStringLiteral("は") << false;
        // A final particle in the Chinese table above, yet not a Japanese one: the two lists must
        // stay apart.
        QTest::addRow("吗") << QStringLiteral("吗") << false;
    }
    void japaneseFinalParticle()
    {
        QFETCH(QString, character);
        QFETCH(bool, member);
        // The predicate is given one UTF-16 unit, so a row needs a non-empty word whose first unit
        // is the whole character. An empty cell would break front() itself.
        QCOMPARE(ClosedWordClasses::isJapaneseFinalParticle(character.front()), member);
    }
};

QTEST_GUILESS_MAIN(ClosedWordClassesTest)
#include "tst_closedwordclasses.moc"
