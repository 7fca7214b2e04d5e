/*
 * Checks how an answer written in lines marked ≈ and ≠ is split into synonyms, antonyms and
 * leftover text. A table feeds whole answers to parse and compares the three parts of each result.
 * A second test drives parseExcluding with a converter written in place, so the script pairs it
 * relies on can be read right in the test.
 */
#include "synonymparse.h"

#include <QtTest>

using Words = QList<ConceptWord>;
// Lets the test table hold whole word lists as column values.
Q_DECLARE_METATYPE(Words)

class SynonymParseTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<Words>("synonyms");
        QTest::addColumn<Words>("antonyms");
        QTest::addColumn<QString>("rest");
        QTest::addRow("both lines")
            << "≈ 漂亮 (piàoliang) = joli ; 美丽 (měilì) = beau\n≠ 丑 (chǒu) = laid"
            << Words{{"漂亮", "piàoliang", "joli"}, {"美丽", "měilì", "beau"}} << Words{{"丑", "chǒu", "laid"}} << "";
        // The stars may close right after the sign or at the end of the line; either way none stay
        // in the words. Without parentheses the reading, the middle field, is empty.
        QTest::addRow("the sign in bold") << "**≈** rapide = vite ; prompt = tôt\n**≠ lent = pas vite**"
                                          << Words{{"rapide", "", "vite"}, {"prompt", "", "tôt"}}
                                          << Words{{"lent", "", "pas vite"}} << "";
        // The first words win: g, h and t are dropped, and they do not turn up in the rest either.
        QTest::addRow("eight synonyms keep six, five antonyms keep four")
            << "≈ a = 1 ; b = 2 ; c = 3 ; d = 4 ; e = 5 ; f = 6 ; g = 7 ; h = 8\n≠ p = 1 ; q = 2 ; r = 3 ; s = 4 ; t = 5"
            << Words{{"a", "", "1"}, {"b", "", "2"}, {"c", "", "3"}, {"d", "", "4"}, {"e", "", "5"}, {"f", "", "6"}}
            << Words{{"p", "", "1"}, {"q", "", "2"}, {"r", "", "3"}, {"s", "", "4"}} << "";
        // Lines are not trimmed: the indent and the two trailing blanks survive, while the empty
        // line goes.
        QTest::addRow("no sign lines: the answer line for line, empty lines dropped")
            << "⚠️ Le service ne répond pas.\n\n  Réessaie plus tard.  " << Words{} << Words{}
            << "⚠️ Le service ne répond pas.\n  Réessaie plus tard.  ";
        // « rien » has no « = meaning », so it makes no word and its line is kept whole, sign
        // included.
        QTest::addRow("a sign line with no word goes to the rest")
            << "≈ rien\nVoilà." << Words{} << Words{} << "≈ rien\nVoilà.";
        QTest::addRow("several lines add up in order")
            << "≈ a = 1\nNote.\n≈ b = 2" << Words{{"a", "", "1"}, {"b", "", "2"}} << Words{} << "Note.";
    }
    void parse()
    {
        QFETCH(QString, answer);
        const SynonymParse::Parsed p = SynonymParse::parse(answer);
        QTEST(p.synonyms, "synonyms");
        QTEST(p.antonyms, "antonyms");
        QTEST(p.rest, "rest");
    }

    void theWordItselfIsLeftOutInEitherScript()
    {
        // Knows one real pair, 學習 and 学习; other text, 念書 included, comes back unchanged.
        const ConceptWords::ScriptConverter convert = [](const QString &text,
                                                         bool toTraditional) -> std::optional<QString> {
            if (text == u"漂亮")
                return text;
            if (text == u"學習" && !toTraditional)
                return QStringLiteral("学习");
            if (text == u"学习" && toTraditional)
                return QStringLiteral("學習");
            return text;
        };
        const QString answer = QStringLiteral("≈ 学习 (xuéxí) = apprendre ; 念書 (niànshū) = étudier\n≠ 學習 = x");
        // 學習 is passed, yet 学习 goes from the synonyms as well as 學習 from the antonyms, which
        // leaves 念書 alone.
        const SynonymParse::Parsed p = SynonymParse::parseExcluding(answer, QStringLiteral("學習"), convert);
        QCOMPARE(p.synonyms, (Words{{"念書", "niànshū", "étudier"}}));
        QVERIFY(p.antonyms.isEmpty());
        // Only the word itself: no synonyms at all.
        const SynonymParse::Parsed alone =
            SynonymParse::parseExcluding(QStringLiteral("≈ 学习 (xuéxí) = apprendre"), QStringLiteral("學習"), convert);
        QVERIFY(alone.synonyms.isEmpty());
        // Without a converter only the word as written is left out.
        QCOMPARE(SynonymParse::parseExcluding(answer, QStringLiteral("學習")).synonyms.size(), 2);
    }
};

QTEST_GUILESS_MAIN(SynonymParseTest)
#include "tst_synonymparse.moc"
