#include "credits.h"

const QList<CreditRow> &creditRows()
{
    static const QList<CreditRow> rows{
        {QStringLiteral("CC-CEDICT"), QStringLiteral("CC BY-SA 4.0"), QStringLiteral("https://cc-cedict.org/wiki/")},
        {QStringLiteral("ECDICT"), QStringLiteral("MIT"), QStringLiteral("https://github.com/skywind3000/ECDICT")},
        {QStringLiteral("Wiktionnaire / Wiktionary (via Wiktextract / Kaikki)"), QStringLiteral("CC BY-SA 4.0"),
         QStringLiteral("https://kaikki.org/")},
        {QStringLiteral("Lexique"), QStringLiteral("CC BY-SA 4.0"), QStringLiteral("http://www.lexique.org/")},
        {QStringLiteral("CMU Pronouncing Dictionary"), QStringLiteral("BSD"),
         QStringLiteral("http://www.speech.cs.cmu.edu/cgi-bin/cmudict")},
        {QStringLiteral("Tatoeba (exemples)"), QStringLiteral("CC BY 2.0 FR"), QStringLiteral("https://tatoeba.org/")},
        {QStringLiteral("GeoNames (lieux)"), QStringLiteral("CC BY 4.0"), QStringLiteral("https://www.geonames.org/")},
        {QStringLiteral("Wikimedia Commons (sons de l'API)"), QStringLiteral("CC BY-SA / domaine public"),
         QStringLiteral("https://commons.wikimedia.org/")},
        {QStringLiteral("Conjugaison française : Lexique 3.83 + Wiktionnaire"), QStringLiteral("CC BY-SA 4.0"),
         QStringLiteral("http://www.lexique.org/")},
    };
    return rows;
}
