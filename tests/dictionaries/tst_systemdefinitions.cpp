/*
 * Checks how saved dictd entries become a header, a list of senses and a short list of essentials.
 * Each row names one or more fixture files, which are parsed into DictdEntry objects and joined in
 * the order listed. The flat text of the whole then goes to DefFormat::parse with the looked-up
 * word, and the resulting ParsedDef is compared and handed on to DefFormat::essentials.
 */
#include "defformat.h"
#include "dictdentry.h"
#include "platform/dictd/dictdfixture.h"

#include <QTest>


// The definitions of the desktop's dictd dictionaries, as the definition
// parser and the popup's essentials read them.
class SystemDefinitionsTest : public QObject
{
    Q_OBJECT

private slots:
    void parsed_data();
    void parsed();
};

void SystemDefinitionsTest::parsed_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("starts"); // the start of each sense listed, in order, "" to skip one
    QTest::addColumn<QStringList>("essentials");

    // Eight starts are listed for ten senses, so the last two are covered by the count alone, as
    // are the three left empty. The essentials take the first three senses and then the seventh,
    // marked [verb].
    QTest::addRow("WordNet water") << QStringList{"wn-water.txt"} << "water" << "noun" << 10
        << QStringList{"binary compound that occurs", "the part of the earth's surface", "once thought", "",
                       "", "", "[verb] supply with water", "provide with water"}
        << QStringList{"binary compound that occurs at room temperature as a clear colorless odorless tasteless "
                       "liquid; freezes into ice below 0 degrees centigrade and boils …",
                       "the part of the earth's surface covered with water (such as a river or lake or ocean)",
                       "once thought to be one of four elements composing the universe (Empedocles)",
                       "[verb] supply with water, as with channels or ditches or streams"};
    // Two records of one word: the header stays that of the first file, and a verb sense from the
    // record appended after it carries its part of speech in front.
    QTest::addRow("GCIDE water, noun and verb records")
        << QStringList{"gcide-water-n.txt", "gcide-water-vt.txt"} << "water" << "noun" << 11
        << QStringList{"The fluid which descends", "A body of water"}
        << QStringList{"The fluid which descends from the clouds in rain, and which forms rivers, lakes, seas, etc.",
                       "A body of water, standing or flowing; a lake, river, or other collection of water.",
                       "Any liquid secretion, humor, or the like, resembling water; esp., the urine.",
                       "[verb] To wet or supply with water; to moisten; to overflow with water; to irrigate; as, to "
                       "water land; to water flowers."};
    QTest::addRow("FreeDict maison") << QStringList{"freedict-fra-maison.txt"} << "maison"
                                     << u"/mɛzɔ̃/ noun feminine"_qs << 1 << QStringList{"house"}
                                     << QStringList{"house"};
    // The line after the gloss belongs to the sense but is left out of the essentials.
    QTest::addRow("FreeDict woda") << QStringList{"freedict-pol-woda.txt"} << "woda" << u"/ˈvɔda/ noun"_qs << 1
                                   << QStringList{u"water\n• bezbarwna"_qs} << QStringList{"water"};
}

void SystemDefinitionsTest::parsed()
{
    QFETCH(QStringList, files);
    QFETCH(QString, word);
    QFETCH(QString, header);
    QFETCH(int, count);
    QFETCH(QStringList, starts);
    QFETCH(QStringList, essentials);
    std::optional<DictdEntry> entry;
    for (const QString &f : files) {
        const auto e = DictdEntry::parse(dictdFixture(f));
        QVERIFY(e);
        if (entry)
            entry->append(*e);
        else
            entry = e;
    }
    const ParsedDef def = DefFormat::parse(entry->flatText(), word);
    QCOMPARE(def.header, header);
    QCOMPARE(def.senses.size(), count);
    // The count was compared first and a failed QCOMPARE leaves the function, so the index stays
    // in range as long as a row lists no more starts than its count.
    for (qsizetype i = 0; i < starts.size(); ++i) {
        if (!starts[i].isEmpty())
            QVERIFY2(def.senses[i].startsWith(starts[i]), qPrintable(def.senses[i]));
    }
    QCOMPARE(DefFormat::essentials(def), essentials);
}

QTEST_GUILESS_MAIN(SystemDefinitionsTest)
#include "tst_systemdefinitions.moc"
