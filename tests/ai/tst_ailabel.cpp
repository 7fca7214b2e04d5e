/*
 * Checks how a line of an AI answer is recognised by its heading, and how headings are written in
 * the interface language. lines() gives one raw line to matches(), label after label, then to
 * lineValue(), which must return the text without its heading. titles() resets the environment
 * with a language and compares the heading built for it. lines() sets no language itself and
 * relies on the reset done in initTestCase().
 */
#include "ailabel.h"
#include "loc.h"
#include "aitestenv.h"

class AILabelTest : public QObject
{
    Q_OBJECT

    AITestEnv env;

private slots:
    void initTestCase()
    {
        env.install();
        env.reset();
    }

    void lines_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<int>>("labels"); // every label the line carries
        QTest::addColumn<QString>("value");
        const auto L = [](std::initializer_list<AILabel> l) {
            QList<int> out;
            for (AILabel a : l)
                out << int(a);
            return out;
        };
        QTest::addRow("bold Sens") << "**Sens** : marcher vite " << L({AILabel::meaning}) << "marcher vite";
        QTest::addRow("例句 in lenticular brackets") << "【例句】：他走了。" << L({AILabel::example, AILabel::phrase}) << "他走了。";
        // One heading can carry two labels: a match on meaning alone doesn't tell « Sens littéral
        // » from « Sens ».
        QTest::addRow("Sens littéral") << "Sens littéral : une pierre" << L({AILabel::literal, AILabel::meaning}) << "une pierre";
        QTest::addRow("Mot with a word in parentheses") << "Mot (走) : partir" << L({AILabel::word}) << "partir";
        QTest::addRow("capitalised English heading") << "Meaning: to go" << L({AILabel::meaning}) << "to go";
        QTest::addRow("full-width parenthesis after the word") << "词（本句）: x" << L({AILabel::word}) << "x";
        QTest::addRow("no colon") << "  Une ligne sans titre  " << L({}) << "Une ligne sans titre";
        // The limit is 24 characters before the colon, not counting the space that touches it: «
        // sens » and its space make 5, and 5 + 20 = 25 carries no label, while 5 + 19 = 24 still
        // does. The value is cut at the colon in both cases.
        QTest::addRow("25 characters before the colon") << "sens " + QString(20, u'x') + " : v" << L({}) << "v";
        QTest::addRow("24 characters before the colon") << "sens " + QString(19, u'x') + " : v" << L({AILabel::meaning}) << "v";
        QTest::addRow("mots is not mot") << "mots : a, b" << L({}) << "a, b";
        QTest::addRow("empty line") << "" << L({}) << "";
        QTest::addRow("ideographic space trimmed") << "\u3000Ici\u3000：là" << L({AILabel::here}) << "là";
    }
    void lines()
    {
        QFETCH(QString, line);
        QFETCH(QList<int>, labels);
        QFETCH(QString, value);
        // Goes from 0 to parts, so a label the row doesn't list must not match either. An
        // enumerator placed after parts would not be tried.
        for (int i = 0; i <= int(AILabel::parts); ++i)
            QVERIFY2(AILabels::matches(AILabel(i), line) == labels.contains(i),
                     qPrintable(AILabels::frenchTitle(AILabel(i))));
        QCOMPARE(AILabels::lineValue(line), value);
    }

    void titles_data()
    {
        QTest::addColumn<QString>("ui");
        QTest::addColumn<QString>("heading");
        QTest::addRow("fr") << "fr" << "« Sens : … »";
        QTest::addRow("en") << "en" << "« Meaning : … »";
    }
    void titles()
    {
        QFETCH(QString, ui);
        QFETCH(QString, heading);
        env.reset({{"uiLang", ui}});
        QCOMPARE(AILabels::heading(AILabel::meaning), heading);
        QCOMPARE(AILabels::frenchTitle(AILabel::literal), QStringLiteral("Sens littéral"));
        QCOMPARE(AILabels::cleanLine(" **a** b\t"), QStringLiteral("a b"));
        if (ui != u"fr")
            QVERIFY(AILabels::title(AILabel::meaning) != QStringLiteral("Sens"));
    }
};

QTEST_GUILESS_MAIN(AILabelTest)
#include "tst_ailabel.moc"
