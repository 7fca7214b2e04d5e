/*
 * Gives inflected Japanese forms to JapaneseDeinflection and checks the words it takes them back
 * to. Most rows go to candidates(), which returns a list: the tests ask what the list holds, what
 * it must leave out, and in one case which of two words stands first. The rest go to
 * irregularVerb(), which answers with a single verb or an empty string. The calls take nothing but
 * the form, so no dictionary or other set-up is needed and the tests can run in any order.
 */
#include "japanesedeinflection.h"

#include <QTest>

// Forms of several inflections in a row, undone step by step, each step only
// where the form left by the one before takes it.
class JapaneseDeinflectionTest : public QObject
{
    Q_OBJECT

private slots:
    void candidates_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected"); // among the candidates
        QTest::addColumn<QStringList>("never"); // none of these
        QTest::addRow("causative, negative") << "食べさせない" << "食べる" << QStringList{};
        // Three endings come off one after the other: 帰らせられた is the past of 帰らせられる, that the
        // passive of 帰らせる, and that the causative of 帰る.
        QTest::addRow("godan causative, passive, past") << "帰らせられた" << "帰る" << QStringList{};
        QTest::addRow("potential, negative") << "食べられない" << "食べる" << QStringList{};
        QTest::addRow("volitional") << "帰ろう" << "帰る" << QStringList{};
        QTest::addRow("spoken ておく") << "食べとく" << "食べる" << QStringList{};
        QTest::addRow("spoken でおく, past") << "読んどいた" << "読む" << QStringList{};
        QTest::addRow("ておく") << "買っておく" << "買う" << QStringList{};
        QTest::addRow("spoken negative in ん") << "知らん" << "知る" << QStringList{};
        QTest::addRow("imperative of 来る") << "来い" << "来る" << QStringList{};
        QTest::addRow("past of する") << "した" << "する" << QStringList{};
        QTest::addRow("te of する") << "して" << "する" << QStringList{};
        QTest::addRow("passive of する") << "される" << "する" << QStringList{};
        QTest::addRow("volitional of する") << "しよう" << "する" << QStringList{};
        QTest::addRow("negative past of an adjective") << "高くなかった" << "高い" << QStringList{};
        QTest::addRow("continuous, negative, polite")
            << "読んでいませんでした" << "読む" << QStringList{};
        QTest::addRow("desire, past") << "行きたかった" << "行く" << QStringList{};
        QTest::addRow("conditional past") << "食べたら" << "食べる" << QStringList{};
        // たい inflects like an adjective: its negative, never a verb's.
        QTest::addRow("desire, negative") << "食べたくない" << "食べる" << QStringList{"食べたくなう"};
        QTest::addRow("continuous, past") << "食べていた" << "食べる" << QStringList{};
        QTest::addRow("continuous") << "食べている" << "食べる" << QStringList{};
        // The short form has される where the full one has せられる: 読まされた stands for 読ませられた, and both
        // lead back to 読む.
        QTest::addRow("short causative-passive") << "読まされた" << "読む" << QStringList{};
        QTest::addRow("spoken てしまう, past") << "食べちゃった" << "食べる" << QStringList{};
        QTest::addRow("spoken でしまう") << "読んじゃう" << "読む" << QStringList{};
        QTest::addRow("spoken なければ") << "行かなきゃ" << "行く" << QStringList{};
        QTest::addRow("spoken なくては") << "食べなくちゃ" << "食べる" << QStringList{};
    }

    // An ending alone is no word to take back: nothing is left of it.
    void bareEndingsStay_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addRow("て") << "て";
        QTest::addRow("ない") << "ない";
        QTest::addRow("く") << "く";
        QTest::addRow("ている") << "ている";
    }
    void bareEndingsStay()
    {
        QFETCH(QString, form);
        const QStringList got = JapaneseDeinflection::candidates(form);
        // The list must be empty, not merely lack some word: taking て off て would leave an empty
        // stem, and any ending added to that would make a false word.
        QVERIFY2(got.isEmpty(), qPrintable(got.join(u' ')));
    }

    // Where one form undoes to several words, the everyday one comes first.
    void everydayWordFirst_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("after");
        // Both readings are grammatical: 待たされた is 待つ with the short causative-passive, or 待たす with
        // the plain passive. The row therefore wants both in the list and fixes only their order.
        QTest::addRow("causative-passive of 待つ, not passive of 待たす") << "待たされた" << "待つ" << "待たす";
        QTest::addRow("causative-passive of 書く, not passive of 書かす") << "書かされる" << "書く" << "書かす";
        QTest::addRow("行った is 行く before 行う") << "行った" << "行く" << "行う";
    }
    void everydayWordFirst()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);
        QFETCH(QString, after);
        const QStringList got = JapaneseDeinflection::candidates(form);
        // Both words have to be present before their places are compared, because indexOf gives -1
        // for a missing one, and -1 would pass as coming first.
        QVERIFY2(got.contains(expected) && got.contains(after), qPrintable(got.join(u' ')));
        QVERIFY2(got.indexOf(expected) < got.indexOf(after), qPrintable(got.join(u' ')));
    }
    // QTest finds the rows by name, in candidates_data above, so it does not matter that other
    // tests stand between the two.
    void candidates()
    {
        QFETCH(QString, form);
        QFETCH(QString, expected);
        QFETCH(QStringList, never);
        const QStringList got = JapaneseDeinflection::candidates(form);
        QVERIFY2(got.contains(expected), qPrintable(got.join(u' ')));
        // The form itself is not among its own candidates, so the list holds only what came from
        // undoing an ending.
        QVERIFY(!got.contains(form));
        for (const QString &n : never)
            QVERIFY2(!got.contains(n), qPrintable(n));
    }

    void irregularVerb_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("verb");
        QTest::addRow("した") << "した" << "する";
        QTest::addRow("しなかった") << "しなかった" << "する";
        QTest::addRow("しませんでした") << "しませんでした" << "する";
        QTest::addRow("来られる") << "来られる" << "来る";
        QTest::addRow("kana こい stays open") << "こい" << "";
        // The whole form has to be irregular: した alone gives する, but 勉強した, which only ends in it,
        // gives an empty string.
        QTest::addRow("a noun before する is no irregular form") << "勉強した" << "";
        QTest::addRow("する itself") << "する" << "";
        QTest::addRow("other verb") << "食べた" << "";
    }
    void irregularVerb()
    {
        QFETCH(QString, form);
        QFETCH(QString, verb);
        // An empty verb column is compared like the others, so rows without an irregular verb
        // check that nothing is claimed.
        QCOMPARE(JapaneseDeinflection::irregularVerb(form), verb);
    }
};

QTEST_GUILESS_MAIN(JapaneseDeinflectionTest)
#include "tst_japanesedeinflection.moc"
