#include "classorder.h"

#include <QTest>

// The one rule that orders a word's translations by the class its sentence
// gives it: that class's first, then those of no known class, those of
// another class after, and nothing where only another class's are listed.
class ClassOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void lead_data()
    {
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QStringList>("ordered");
        const QStringList watch{"montre", "horloge", "regarder", "assister à"};
        const QStringList watchClasses{"noun", "noun", "verb", "verb"};
        QTest::addRow("the verb's first") << watch << watchClasses << "verb"
                                          << QStringList{"regarder", "assister à", "montre", "horloge"};
        QTest::addRow("the noun's first, as listed") << watch << watchClasses << "noun" << watch;
        QTest::addRow("no class asked") << watch << watchClasses << "" << watch;
        QTest::addRow("a class no translation is of") << watch << watchClasses << "pronoun" << watch;
        QTest::addRow("only another class's: none") << QStringList{"свет"} << QStringList{"noun"} << "verb"
                                                    << QStringList{};
        QTest::addRow("no known class before another's")
            << QStringList{"lumière", "clair", "allumer"} << QStringList{"noun", "", "verb"} << "adjective"
            << QStringList{"clair", "lumière", "allumer"};
        QTest::addRow("classes missing count as unknown")
            << QStringList{"sec", "sécher", "aride"} << QStringList{"adjective", "verb"} << "verb"
            << QStringList{"sécher", "aride", "sec"};
    }
    void lead()
    {
        QFETCH(QStringList, candidates);
        QFETCH(QStringList, classes);
        QFETCH(QString, wanted);
        QTEST(ClassOrder::lead(candidates, classes, wanted), "ordered");
    }
};

QTEST_GUILESS_MAIN(ClassOrderTest)
#include "tst_classorder.moc"
