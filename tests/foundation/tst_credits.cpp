#include "credits.h"

#include <QTest>
#include <QUrl>

class CreditsTest : public QObject
{
    Q_OBJECT

private slots:
    void rows()
    {
        const QList<CreditRow> &rows = creditRows();
        const QStringList sources{"CC-CEDICT",
                                  "CFDICT",
                                  "ECDICT",
                                  "Wiktionnaire / Wiktionary (via Wiktextract / Kaikki)",
                                  "Lexique",
                                  "CMU Pronouncing Dictionary",
                                  "Tatoeba (exemples)",
                                  "GeoNames (lieux)",
                                  "Wikimedia Commons (sons de l'API)",
                                  "Conjugaison française : Lexique 3.83 + Wiktionnaire"};
        QStringList actual;
        for (const CreditRow &r : rows) {
            actual << r.source;
            const QUrl link(r.link);
            QVERIFY2(link.isValid() && !link.isRelative() && !link.host().isEmpty(), qPrintable(r.link));
            QVERIFY(!r.licence.isEmpty());
        }
        QCOMPARE(actual, sources);
        for (int i : {0, 3, 4, 9})
            QCOMPARE(rows.at(i).licence, QStringLiteral("CC BY-SA 4.0"));
        QCOMPARE(rows.at(4).link, rows.at(9).link);
        QVERIFY(!rows.at(9).source.contains(QChar(0x00A0)));
        QCOMPARE(&creditRows(), &rows);
    }
};

QTEST_GUILESS_MAIN(CreditsTest)
#include "tst_credits.moc"
