/*
 * Checks EnglishFallback::shown(), which turns a list of glosses into what a view displays: each
 * text without its trailing "(en)", and a flag where a run of English begins. The table in
 * shown_data() feeds shown(), which splits the result into two lists and compares them with the
 * expected columns, so the order and number of glosses count as much as their texts.
 */
#include "englishfallback.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<bool>)

class EnglishFallbackTest : public QObject
{
    Q_OBJECT

private slots:
    // A view says "English" once for each run of marked glosses and shows
    // the glosses themselves without their marks.
    void shown_data()
    {
        QTest::addColumn<QStringList>("glosses");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<bool>>("starts");
        QTest::addRow("all English") << QStringList{"hair (en)", "head (en)"} << QStringList{"hair", "head"}
                                     << QList<bool>{true, false};
        QTest::addRow("none English") << QStringList{"cheveu", "tête"} << QStringList{"cheveu", "tête"}
                                      << QList<bool>{false, false};
        // The flag marks the change into English: "hair" follows an unmarked gloss and gets true,
        // "head" follows a marked one and gets false.
        QTest::addRow("a translation, then English") << QStringList{"cheveu", "hair (en)", "head (en)"}
                                                     << QStringList{"cheveu", "hair", "head"}
                                                     << QList<bool>{false, true, false};
        QTest::addRow("two runs") << QStringList{"hair (en)", "cheveu", "head (en)"}
                                  << QStringList{"hair", "cheveu", "head"} << QList<bool>{true, false, true};
        // A mark counts at the end of a gloss; here it stands in front, so the text keeps it and
        // no run starts.
        QTest::addRow("the mark inside a gloss is no mark") << QStringList{"(en) route"} << QStringList{"(en) route"}
                                                            << QList<bool>{false};
        QTest::addRow("nothing") << QStringList{} << QStringList{} << QList<bool>{};
    }
    void shown()
    {
        QFETCH(QStringList, glosses);
        QFETCH(QStringList, texts);
        QFETCH(QList<bool>, starts);
        QStringList gotTexts;
        QList<bool> gotStarts;
        for (const EnglishFallback::Shown &g : EnglishFallback::shown(glosses)) {
            gotTexts << g.text;
            gotStarts << g.englishStartsHere;
        }
        QCOMPARE(gotTexts, texts);
        QCOMPARE(gotStarts, starts);
    }
};

QTEST_GUILESS_MAIN(EnglishFallbackTest)
#include "tst_englishfallback.moc"
