#include "credits.h"

#include <QSet>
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
                                  "ECDICT",
                                  "Wiktionnaire / Wiktionary (via Wiktextract / Kaikki)",
                                  "Lexique",
                                  "CMU Pronouncing Dictionary",
                                  "Tatoeba (exemples)",
                                  "GeoNames (lieux)",
                                  "Wikimedia Commons (sons de l'API)",
                                  "Conjugaison française : Lexique 3.83 + Wiktionnaire",
                                  "FreeDict anglais-français, anglais-russe",
                                  "FreeDict anglais-polonais (Piotrowski, Saloni)",
                                  "FreeDict + WikDict : polonais-français, polonais-russe, français-russe, "
                                  "français-polonais",
                                  "JMdict (EDRDG) : japonais-français, japonais-russe"};
        QStringList actual;
        for (const CreditRow &r : rows) {
            actual << r.source;
            const QUrl link(r.link);
            QVERIFY2(link.isValid() && !link.isRelative() && !link.host().isEmpty(), qPrintable(r.link));
            QVERIFY(!r.licence.isEmpty());
        }
        QCOMPARE(actual, sources);
        QStringList licences;
        for (const CreditRow &r : rows)
            licences << r.licence;
        QCOMPARE(licences, (QStringList{"CC BY-SA 4.0", "MIT", "CC BY-SA 4.0", "CC BY-SA 4.0", "BSD",
                                        "CC BY 2.0 FR", "CC BY 4.0", "CC BY-SA / domaine public", "CC BY-SA 4.0",
                                        "GPL 2+", "GPL 3+ / GFDL 1.2+", "CC BY-SA 3.0", "CC BY-SA 3.0"}));
        QCOMPARE(rows.at(3).link, rows.at(8).link);
        // Every other row has a page of its own.
        QSet<QString> links;
        for (const CreditRow &r : rows)
            links.insert(r.link);
        QCOMPARE(links.size(), rows.size() - 1);
        QVERIFY(!rows.at(8).source.contains(QChar(0x00A0)));
        QVERIFY(rows.at(8).source.contains(QStringLiteral("française : ")));
        QVERIFY(rows.at(7).source.contains(u'\''));
        // The same list each time, whoever asks.
        const QList<CreditRow> first = rows;
        QCOMPARE(creditRows().size(), first.size());
        for (int i = 0; i < first.size(); ++i)
            QCOMPARE(creditRows().at(i).link, first.at(i).link);
    }
};

QTEST_GUILESS_MAIN(CreditsTest)
#include "tst_credits.moc"
