/*
 * Checks how SortedAnswer::of sorts the lines of one answer into four lists: remarks, structures,
 * expressions and the rest. QTest runs sort once for each row that sort_data adds, and each row
 * gives the answer together with all four expected lists, so a line put in the wrong list or lost
 * shows up as a mismatch.
 */
#include "answersort.h"
#include "testplatform.h"

#include <QTest>

class AnswerSortTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

private slots:
    // The platform is a member, so what it installs here stays in place while the rows run.
    void initTestCase() { platform.install(); }

    void sort_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("remarks");
        QTest::addColumn<QStringList>("structures");
        QTest::addColumn<QStringList>("expressions");
        QTest::addColumn<QStringList>("rest");
        // The heading is recognised behind the ** marks, and the line keeps them in the result.
        QTest::addRow("bold structure heading")
            << "**Structure** : sujet + aller + infinitif\nSens : ils se rendaient"
            << QStringList{} << QStringList{"**Structure** : sujet + aller + infinitif"} << QStringList{}
            << QStringList{"Sens : ils se rendaient"};
        // Both lines have the same heading; the [ after the colon is what sends the second one to
        // the rest.
        QTest::addRow("expression with [ stays in the rest")
            << "Expression : aller bon train\nExpression : [aller] de soi" << QStringList{} << QStringList{}
            << QStringList{"Expression : aller bon train"} << QStringList{"Expression : [aller] de soi"};
        // The Termes line must appear in none of the four lists, nor may the empty line or the one
        // holding two spaces.
        QTest::addRow("terms line dropped, blanks dropped")
            << "Termes : a, b\n\n  \nSens : x" << QStringList{} << QStringList{} << QStringList{}
            << QStringList{"Sens : x"};
        QTest::addRow("remark in bold") << "**🤔 Attention** au faux ami\n📘 Dans l'œuvre : x" << QStringList{"**🤔 Attention** au faux ami", "📘 Dans l'œuvre : x"}
                                         << QStringList{} << QStringList{} << QStringList{};
        QTest::addRow("failure text is the rest") << "⚠️ Pas de réponse" << QStringList{} << QStringList{}
                                                  << QStringList{} << QStringList{"⚠️ Pas de réponse"};
        // The colon here is the full-width one with no space before it, and it still ends the
        // heading.
        QTest::addRow("full-width colon") << "Structure：A + B" << QStringList{} << QStringList{"Structure：A + B"}
                                          << QStringList{} << QStringList{};
    }
    void sort()
    {
        QFETCH(QString, answer);
        QFETCH(QStringList, remarks);
        QFETCH(QStringList, structures);
        QFETCH(QStringList, expressions);
        QFETCH(QStringList, rest);
        const SortedAnswer s = SortedAnswer::of(answer);
        // QCOMPARE leaves the slot at the first mismatch, so a failure here hides the state of the
        // lists below.
        QCOMPARE(s.remarks, remarks);
        QCOMPARE(s.structures, structures);
        QCOMPARE(s.expressions, expressions);
        QCOMPARE(s.rest, rest);
    }
};

QTEST_GUILESS_MAIN(AnswerSortTest)
#include "tst_answersort.moc"
