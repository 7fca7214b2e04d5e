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
        // The translations of a word in the reader's language where no
        // translation server answers.
        {QStringLiteral("FreeDict anglais-français, anglais-russe"), QStringLiteral("GPL 2+"),
         QStringLiteral("https://freedict.org/")},
        {QStringLiteral("FreeDict anglais-polonais (Piotrowski, Saloni)"), QStringLiteral("GPL 3+ / GFDL 1.2+"),
         QStringLiteral("https://download.freedict.org/dictionaries/eng-pol/")},
        {QStringLiteral("FreeDict + WikDict : polonais-français, polonais-russe, français-russe, français-polonais"),
         QStringLiteral("CC BY-SA 3.0"), QStringLiteral("https://www.wikdict.com/")},
        {QStringLiteral("JMdict (EDRDG) : japonais-français, japonais-russe"), QStringLiteral("CC BY-SA 3.0"),
         QStringLiteral("https://www.edrdg.org/jmdict/j_jmdict.html")},
    };
    return rows;
}
