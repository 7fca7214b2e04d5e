/*
 * Parses stored dictionary records and compares the parts found, then the one-line text and the
 * HTML made from them. The records come from fixture files, and a table row names the file and
 * what is expected of it. Records of one word can be merged before they are flattened, as happens
 * when an index has several for a key. Text in a layout the parser does not know must give no
 * entry, so that a caller can tell it from a parsed one.
 */
#include "dictdentry.h"
#include "dictdfixture.h"

#include <QTest>


// Real records of the dictd databases Debian ships, cut into their parts.
class DictdEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void flatText_data();
    void flatText();
    void html();
    void unknownLayouts_data();
    void unknownLayouts();
};

void DictdEntryTest::parse_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("pronunciation");
    // Compared as a whole list, so it fixes the number of senses and their order as well, not only
    // the sense picked out below.
    QTest::addColumn<QStringList>("parts");  // the part of speech of each sense
    // Counted from 0 through the whole entry, whatever number the record itself prints before the
    // sense.
    QTest::addColumn<int>("sense");          // the sense looked at below
    QTest::addColumn<QString>("text");       // its text
    QTest::addColumn<QStringList>("notes");  // its notes
    QTest::addColumn<QStringList>("lists");  // its word lists, "label: a, b"

    // Six noun senses and four verb senses. Index 6 is thus the first verb sense, which the record
    // numbers 1 again; the parser must take that restart as a new group and not as a repeat of the
    // first noun.
    const QStringList wnWater = {"noun", "noun", "noun", "noun", "noun", "noun", "verb", "verb", "verb", "verb"};
    QTest::addRow("WordNet: numbers restart with the verb")
        << "wn-water.txt" << "water" << "" << wnWater << 6
        << "supply with water, as with channels or ditches or streams" << QStringList{"\"Water the fields\""}
        << QStringList{"synonyms: water, irrigate"};
    // The lines of a sense are joined by single blanks. Two usage examples stay together in one
    // note, with the semicolon between them.
    QTest::addRow("WordNet: continued lines joined, cross-references unbraced")
        << "wn-water.txt" << "water" << "" << wnWater << 1
        << "the part of the earth's surface covered with water (such as a river or lake or ocean)"
        << QStringList{"\"they invaded our territorial waters\"; \"they were sitting by the water's edge\""}
        << QStringList{"synonyms: body of water, water"};
    // Missing notes and lists must come out empty, not carried over from the sense before.
    QTest::addRow("WordNet: a sense without lists")
        << "wn-water.txt" << "water" << "" << wnWater << 2
        << "once thought to be one of four elements composing the universe (Empedocles)" << QStringList{}
        << QStringList{};
    // The lists keep the order of the record, since they are compared in order: synonyms first,
    // then antonyms.
    QTest::addRow("WordNet: synonyms and antonyms apart")
        << "wn-quickly.txt" << "quickly" << "" << QStringList{"adverb", "adverb", "adverb"} << 0
        << "with rapid movements" << QStringList{"\"he works quickly\""}
        << QStringList{"synonyms: quickly, rapidly, speedily, chop-chop, apace",
                       "antonyms: easy, slow, slowly, tardily"};
    QTest::addRow("GCIDE: numbered senses, sources, quotations and phrases left out")
        << "gcide-water-vt.txt" << "Water" << "" << QStringList{"verb", "verb", "verb", "verb"} << 1
        << "To supply with water for drink; to cause or allow to drink; as, to water cattle and horses."
        << QStringList{} << QStringList{};
    // Seven noun senses in all. The remark on pure water goes to the notes of the first one and
    // must not run on into its text.
    QTest::addRow("GCIDE: a note belongs to its sense")
        << "gcide-water-n.txt" << "Water" << "" << QStringList(7, "noun") << 0
        << "The fluid which descends from the clouds in rain, and which forms rivers, lakes, seas, etc. \"We will "
           "drink water.\" --Shak. \"Powers of fire, air, water, and earth.\" --Milton."
        << QStringList{"Pure water consists of hydrogen and oxygen, H2O, and is a colorless, odorless, tasteless, "
                       "transparent liquid, which is very slightly compressible. At its maximum density, 39[deg] "
                       "Fahr. or 4[deg] C., it is the standard for specific gravities, one cubic centimeter "
                       "weighing one gram. It freezes at 32[deg] Fahr. or 0[deg] C. and boils at 212[deg] Fahr. or "
                       "100[deg] C. (see Ice, Steam). It is the most important natural solvent, and is frequently "
                       "impregnated with foreign matter which is mostly removed by distillation; hence, rain water "
                       "is nearly pure. It is an important ingredient in the tissue of animals and plants, the human "
                       "body containing about two thirds its weight of water."}
        << QStringList{};
    QTest::addRow("GCIDE: one unnumbered sense with its synonyms")
        << "gcide-aardvark.txt" << "aardvark" << "" << QStringList{"noun"} << 0
        << "(Zool.) An edentate mammal, of the genus Orycteropus (Orycteropus afer), somewhat resembling a pig, "
           "common in some parts of Southern Africa. It is a nocturnal ungulate, burrows in the ground with its "
           "powerful claws, and feeds entirely on ants and termites, which it catches with its long, extensile, "
           "slimy tongue. It is the sole extant representative of the order Tubulidentata. [Spelled also "
           "Aard-vark.]"
        << QStringList{} << QStringList{"synonyms: ant bear, anteater, Orycteropus afer, oryctere, orycterope"};
    // The part of speech is "noun" alone; the gender is kept apart from it and turns up again in
    // the flat text as "noun feminine".
    QTest::addRow("FreeDict: one sense, gender apart")
        << "freedict-fra-maison.txt" << "maison" << u"/mɛzɔ̃/"_qs << QStringList{"noun"} << 0 << "house"
        << QStringList{} << QStringList{};
    // The record's part of speech applies to both senses, so it is repeated for each.
    QTest::addRow("FreeDict: numbered senses")
        << "freedict-fra-aller.txt" << "aller" << "/ale/" << QStringList{"verb", "verb"} << 1
        << "go, ride, travel" << QStringList{} << QStringList{};
    // The translation becomes the text of the sense and the explanation below it a note.
    QTest::addRow("FreeDict: explanations under the translation")
        << "freedict-pol-woda.txt" << "woda" << u"/ˈvɔda/"_qs << QStringList{"noun"} << 0 << "water"
        << QStringList{u"bezbarwna i bezzapachowa ciecz, tlenek wodoru, H₂O;"_qs} << QStringList{};
    // Two explanations stand under this sense, and they must stay two notes.
    QTest::addRow("FreeDict: stray numbers of the next line dropped")
        << "freedict-pol-dom.txt" << "dom" << u"/dɔ̃m/"_qs << QStringList{"noun", "noun"} << 1 << "home, house"
        << QStringList{u"pomieszczenie lub miejsce które kojarzymy z domem rodzinnym lub z ogniskiem domowym"_qs,
                       u"(urzędowy) placówka społeczna, usługowa lub handlowa"_qs}
        << QStringList{};
}

void DictdEntryTest::parse()
{
    QFETCH(QString, file);
    QFETCH(QString, headword);
    QFETCH(QString, pronunciation);
    QFETCH(QStringList, parts);
    QFETCH(int, sense);
    QFETCH(QString, text);
    QFETCH(QStringList, notes);
    QFETCH(QStringList, lists);

    const QString record = dictdFixture(file);
    // A fixture that cannot be read comes back as an empty string. Stopping here tells a missing
    // file from a record the parser refuses.
    QVERIFY(!record.isEmpty());
    const auto e = DictdEntry::parse(record);
    // Guards the uses of e below, which may not be read without a value.
    QVERIFY(e);
    QCOMPARE(e->headword, headword);
    QCOMPARE(e->pronunciation, pronunciation);
    QStringList gotParts;
    for (const auto &s : e->senses)
        gotParts << s.pos;
    // Comes before the lookup by index: if the record gave too few senses, the test stops here and
    // at() is not called out of range.
    QCOMPARE(gotParts, parts);
    const DictdEntry::Sense &s = e->senses.at(sense);
    QCOMPARE(s.text, text);
    QCOMPARE(s.notes, notes);
    QStringList gotLists;
    for (const auto &l : s.lists)
        gotLists << l.first + QStringLiteral(": ") + l.second.join(QStringLiteral(", "));
    QCOMPARE(gotLists, lists);
}

void DictdEntryTest::flatText_data()
{
    QTest::addColumn<QStringList>("files"); // records of one word, merged in order
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("contains");

    // The pieces cover the seams: the bullet before synonyms, the full stop before the next
    // number, and the verb, where the count starts again at 1.
    QTest::addRow("WordNet") << QStringList{"wn-water.txt"}
                             << "water noun 1 binary compound that occurs at room temperature"
                             << QStringList{"widely used as a solvent • synonyms: water, H2O. 2 the part of",
                                            "• \"he asked for a drink of water\" verb 1 supply with water",
                                            "4 fill with tears • \"His eyes were watering\""};
    // The noun record comes first and opens the text. The verb's senses follow with a count of
    // their own and no second headword.
    QTest::addRow("GCIDE records of one word")
        << QStringList{"gcide-water-n.txt", "gcide-water-vt.txt"} << "Water noun 1 The fluid which descends"
        << QStringList{" verb 1 To wet or supply with water;", "2 A body of water, standing or flowing;"};
    QTest::addRow("FreeDict with gender") << QStringList{"freedict-fra-maison.txt"}
                                          << u"maison /mɛzɔ̃/ noun feminine 1 house"_qs << QStringList{};
}

void DictdEntryTest::flatText()
{
    QFETCH(QStringList, files);
    QFETCH(QString, start);
    QFETCH(QStringList, contains);
    // The first record becomes the entry and later ones are appended to it, so the order of the
    // files decides the order of the text. A row must name at least one file, as merged is used
    // without a check after the loop.
    std::optional<DictdEntry> merged;
    for (const QString &f : files) {
        const auto e = DictdEntry::parse(dictdFixture(f));
        QVERIFY(e);
        if (merged)
            merged->append(*e);
        else
            merged = e;
    }
    const QString flat = merged->flatText();
    // The start is checked on its own so that nothing may stand before the headword; the pieces
    // below may be found anywhere.
    QVERIFY2(flat.startsWith(start), qPrintable(flat.left(200)));
    // The record's own line breaks must all be gone, as the result is meant for one line.
    QVERIFY(!flat.contains(u'\n'));
    for (const QString &c : contains)
        QVERIFY2(flat.contains(c), qPrintable(c));
}

void DictdEntryTest::html()
{
    const auto e = DictdEntry::parse(dictdFixture(QStringLiteral("wn-water.txt")));
    QVERIFY(e);
    const QString h = e->html();
    QVERIFY(h.startsWith(QStringLiteral("<p><b>water</b></p><p><i>noun</i></p><ol><li>binary compound")));
    // Ten items for the ten senses of this record, in two lists: one for the six nouns and one for
    // the four verbs.
    QCOMPARE(h.count(QStringLiteral("<li>")), 10);
    QCOMPARE(h.count(QStringLiteral("<ol>")), 2);
    // The noun list is closed before the verb's heading, which stands between the lists and not
    // inside one.
    QVERIFY(h.contains(QStringLiteral("</ol><p><i>verb</i></p><ol><li>supply with water")));
    QVERIFY(h.contains(QStringLiteral("<br><small>synonyms: water, irrigate</small></li>")));
    // Quotes and brackets of the text are escaped, never markup; a usage
    // example's words are set in italics between upright quotes.
    QVERIFY(h.contains(QStringLiteral(
        "<li>supply with water, as with channels or ditches or streams<br>&quot;<i>Water the fields</i>&quot;<br>")));
    // Several examples in one note: each in italics, what stands between them upright.
    QVERIFY(h.contains(QStringLiteral("<br>&quot;<i>they invaded our territorial waters</i>&quot;; "
                                      "&quot;<i>they were sitting by the water's edge</i>&quot;")));
}

void DictdEntryTest::unknownLayouts_data()
{
    QTest::addColumn<QString>("record");
    QTest::addRow("empty") << "";
    QTest::addRow("blank lines") << "\n  \n";
    // The same kind of line that the lookups by word show unparsed, line by line; here the parser
    // itself must turn it down.
    QTest::addRow("prose") << "Maison, n. (Obs.) A house.\n";
    // A headword without a sense is no entry, so a caller never gets one that has nothing to show.
    QTest::addRow("headword only") << "water\n";
}

void DictdEntryTest::unknownLayouts()
{
    QFETCH(QString, record);
    // No value is wanted, rather than an entry with empty parts.
    QVERIFY(!DictdEntry::parse(record));
}

QTEST_GUILESS_MAIN(DictdEntryTest)
#include "tst_dictdentry.moc"
