/*
 * Compares the markers given to the candidates of a list, by index and total count: circled one,
 * two and three, the third repeated for later candidates, and an empty marker when the list holds
 * a single candidate.
 */
#include "candidatemarks.h"

#include <QTest>

class CandidateMarksTest : public QObject
{
    Q_OBJECT

private slots:
    void numberMarkers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("markers");
        QTest::addRow("five candidates") << 5 << QStringList{"①", "②", "③", "③", "③"};
        QTest::addRow("two candidates") << 2 << QStringList{"①", "②"};
        QTest::addRow("a single candidate: none") << 1 << QStringList{""};
    }
    void numberMarkers()
    {
        QFETCH(int, count);
        QFETCH(QStringList, markers);
        QStringList out;
        for (int i = 0; i < count; ++i)
            out << CandidateMarks::numberMarker(i, count);
        QCOMPARE(out, markers);
    }
};

QTEST_GUILESS_MAIN(CandidateMarksTest)
#include "tst_candidatemarks.moc"
