/*
 * Checks how AppleDict picks a system dictionary and reads words from it, against a fake set of
 * dictionaries instead of the machine's own. initTestCase fills the fake and installs it before
 * the first call to AppleDict, whose list of dictionaries is built once per process. The tests
 * then go from that list to the choice of a dictionary, to its records and its plain-text
 * definitions, and last to the helpers that compare words. They share the one fake, so a test that
 * changes it affects those after it.
 */
#include "appledict.h"
#include "fakesystemdictionaries.h"

#include <QTest>

namespace {
using Record = SystemDictionaries::Record;

// A null argument leaves that field a null QString, which is how the fixtures make a record that
// lacks a headword or a text.
Record rec(const char *headword, const char *text)
{
    Record r;
    if (headword)
        r.headword = QString::fromUtf8(headword);
    if (text)
        r.text = QString::fromUtf8(text);
    return r;
}
} // namespace

class AppleDictTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listSortedByName();
    void dictionaryFor_data();
    void dictionaryFor();
    void lookup_data();
    void lookup();
    void lookupWithoutRecordSearch();
    void definitionParts_data();
    void definitionParts();
    void variants_data();
    void variants();
    void headwordMatches_data();
    void headwordMatches();
    void sameHeadword_data();
    void sameHeadword();
    void tables();

private:
    // Kept here after it is installed, so that tests can still change what AppleDict sees and read
    // the count of searches.
    std::shared_ptr<FakeSystemDictionaries> m_fake = std::make_shared<FakeSystemDictionaries>();
};

// Qt Test runs this once before the other slots. The order in which records are added under a key
// matters, as the lookup rows depend on their positions.
void AppleDictTest::initTestCase()
{
    auto &f = *m_fake;
    f.addDictionary(u"Larousse"_qs, u"larousse"_qs);
    f.addDictionary(u"Dictionnaire Le Robert"_qs, u"robert"_qs);
    f.addDictionary(u"French Thesaurus"_qs, u"frthes"_qs);
    f.addDictionary(u"Français-Allemand"_qs, u"frde"_qs);
    f.addDictionary(u"Oxford American Thesaurus"_qs, u"enthes"_qs);
    // The language is in capitals, so that skipping a dictionary of another language is also tried
    // without regard to case.
    f.addDictionary(u"New Oxford American Dictionary GERMAN edition"_qs, u"ende"_qs);
    f.addDictionary(u"Oxford Dictionary of English"_qs, u"ode"_qs);
    f.addDictionary(u"Wisdom Japanese-English"_qs, u"wisdom"_qs);
    f.addDictionary(u"Traditional Chinese-English"_qs, u"tcen"_qs);
    f.addDictionary(u"现代汉语规范词典"_qs, u"xiandai"_qs);
    // Has no name, so it must not appear in the list: 11 are added and 10 are expected.
    f.addDictionary(QString(), u"nameless"_qs);

    // Four records for "run": three are the same headword once the homograph number is dropped,
    // and "running" stands between them as a near match only.
    f.addRecord(u"ode"_qs, u"run"_qs, rec("run", "run one"));
    f.addRecord(u"ode"_qs, u"run"_qs, rec("run²", "run two"));
    f.addRecord(u"ode"_qs, u"run"_qs, rec("running", "running"));
    f.addRecord(u"ode"_qs, u"run"_qs, rec("run 3", "run three"));
    // None is exactly "runner". All three would pass as near matches, so the result shows which
    // positions are used.
    f.addRecord(u"ode"_qs, u"runner"_qs, rec("runners", "runners"));
    f.addRecord(u"ode"_qs, u"runner"_qs, rec("run", "run"));
    f.addRecord(u"ode"_qs, u"runner"_qs, rec("runny", "runny"));
    // The two records at positions 0 and 1 do not match at all; "motte" would, but stands at
    // position 2.
    f.addRecord(u"ode"_qs, u"mot"_qs, rec("xyz", "xyz"));
    f.addRecord(u"ode"_qs, u"mot"_qs, rec("abc", "abc"));
    f.addRecord(u"ode"_qs, u"mot"_qs, rec("motte", "motte"));
    f.addRecord(u"ode"_qs, u"ab"_qs, rec("xyz", "no match"));
    f.addRecord(u"ode"_qs, u"ab"_qs, rec(nullptr, "no headword"));
    f.addRecord(u"ode"_qs, u"ab"_qs, rec("ab", nullptr));
    // Eight records, of which the first six have the headword "x". The ones that match stand at
    // positions 6 and 7, just past the six that are examined.
    for (int i = 0; i < 8; ++i)
        f.addRecord(u"ode"_qs, u"many"_qs, rec(i < 6 ? "x" : "many", "late"));
    f.addRecord(u"robert"_qs, u"pour"_qs, rec("pour", "pour prép."));
    f.addRecord(u"robert"_qs, u"pour"_qs, rec("pourboire", "pourboire"));
    // "dansant" contains "dans", so it would do as a near match if "dans" were an ordinary word.
    f.addRecord(u"robert"_qs, u"dans"_qs, rec("dansant", "dansant"));
    f.addRecord(u"robert"_qs, u"arbre"_qs, rec("arbre", "arbre n. m."));
    f.addRecord(u"larousse"_qs, u"arbre"_qs, rec("arbre", "Larousse arbre"));

    f.setTextDefinition(u"robert"_qs, u"maison"_qs, u"maison n. f. Bâtiment ▶ sens • autre ■ plus ▸ fin"_qs);
    // The text found under "chat" starts with another word, to see that a definition is checked
    // against the word asked for.
    f.setTextDefinition(u"robert"_qs, u"chat"_qs, u"chien n. m. Animal"_qs);
    f.setTextDefinition(u"robert"_qs, u"pour"_qs, u"pourboire n. m."_qs);
    f.setTextDefinition(u"robert"_qs, u"sur"_qs, u"sur¹ prép. Au-dessus"_qs);
    f.setTextDefinition(u"robert"_qs, u"arbre"_qs, u"arbre, n. m. Plante"_qs);
    // A null reference stands for the system's default dictionaries. The text does not start with
    // "maison", so it only comes through where the first word is not checked.
    f.setTextDefinition(QString(), u"maison"_qs, u"anything from the defaults"_qs);
    f.setTextDefinition(u"larousse"_qs, u"maison"_qs, u"maison Larousse"_qs);
    // Comes last, once the fake is filled, and before any test asks for the list, which is not
    // built a second time.
    SystemDictionaries::install(m_fake);
}

void AppleDictTest::listSortedByName()
{
    QStringList names;
    for (const auto &d : AppleDict::preload())
        names << d.name;
    // The expected order is computed rather than written out, because localeAwareCompare depends
    // on the locale of the machine.
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) { return a.localeAwareCompare(b) < 0; });
    QCOMPARE(names, sorted);
    QCOMPARE(names.size(), 10); // the nameless one is left out
    // Built once per process: a dictionary installed later waits for the
    // next launch.
    m_fake->addDictionary(u"Aaa Installed Later"_qs, u"later"_qs);
    QCOMPARE(AppleDict::preload().size(), 10);
    // The late name starts with "Aaa" so that a rebuilt list would show it at the front, where
    // this looks.
    QCOMPARE(AppleDict::preload().first().name, names.first());
}

void AppleDictTest::dictionaryFor_data()
{
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("ref"); // empty: none

    QTest::addRow("keyword order beats name order") << "" << "fr" << "robert";
    QTest::addRow("preferred name wins") << "Larousse" << "fr" << "larousse";
    // A name the user prefers is taken as it is: its language is not compared with the one asked
    // for.
    QTest::addRow("preferred name for any language") << "Larousse" << "ja" << "larousse";
    QTest::addRow("unknown preferred name falls back") << "Nothing" << "fr" << "robert";
    QTest::addRow("thesaurus, other language skipped") << "" << "en" << "ode";
    QTest::addRow("hyphen allowed for Japanese") << "" << "ja" << "wisdom";
    // "Traditional Chinese-English" is the only candidate, and its hyphen rules it out, though the
    // same sign is accepted in the Japanese one.
    QTest::addRow("hyphen refused for Chinese") << "" << "zh-Hant" << "";
    QTest::addRow("Chinese keyword") << "" << "zh-Hans" << "xiandai";
    // Two names in the fake mention German, one in French and one in English, but without keywords
    // for the language none is chosen.
    QTest::addRow("no keywords") << "" << "de" << "";
    QTest::addRow("no dictionary of the language") << "" << "th" << "";
}

void AppleDictTest::dictionaryFor()
{
    QFETCH(QString, preferred);
    QFETCH(QString, lang);
    QFETCH(QString, ref);
    const auto got = AppleDict::dictionaryFor(preferred, lang);
    QCOMPARE(got ? got->ref : QString(), ref);
    // Both ways to ask must agree on every row, those without a dictionary included.
    QCOMPARE(AppleDict::dictionary(preferred, lang), got);
}

void AppleDictTest::lookup_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("result"); // empty: none

    // "run", "run²" and "run 3" are all exact. The limit of two drops the third, and "running" is
    // left out because exact records exist.
    QTest::addRow("exact records, homograph numbers included, two at most")
        << "run" << "" << "en" << "run one<hr>run two";
    QTest::addRow("no exact: near records at positions 0 and 1") << "runner" << "" << "en" << "runners<hr>run";
    QTest::addRow("near at position 2 never used") << "mot" << "" << "en" << "";
    // The first record does not match, the third has no text to show, and the second, with no
    // headword to compare, is accepted as exact.
    QTest::addRow("no headword counts exact, no text skipped") << "ab" << "" << "en" << "no headword";
    QTest::addRow("only the first six records") << "many" << "" << "en" << "";
    QTest::addRow("French function word: exact only") << "pour" << "" << "fr" << u"pour prép."_qs;
    QTest::addRow("French function word: no near record") << "dans" << "" << "fr" << "";
    // Records exist under "arbre" only, so the word has to lose both its article and its capital
    // before it is found.
    QTest::addRow("elided article") << "L'Arbre" << "" << "fr" << "arbre n. m.";
    QTest::addRow("elided with typographic apostrophe") << u"l’arbre"_qs << "" << "fr" << "arbre n. m.";
    QTest::addRow("preferred dictionary") << "arbre" << "Larousse" << "fr" << "Larousse arbre";
    QTest::addRow("language without dictionary") << "run" << "" << "de" << "";
    QTest::addRow("absent word") << "zzz" << "" << "en" << "";
}

void AppleDictTest::lookup()
{
    QFETCH(QString, word);
    QFETCH(QString, preferred);
    QFETCH(QString, lang);
    QFETCH(QString, result);
    QCOMPARE(AppleDict::lookup(word, preferred, lang).value_or(QString()), result);
}

// When the system cannot search records, lookup must give nothing without trying: the count of
// searches stays where it was.
void AppleDictTest::lookupWithoutRecordSearch()
{
    m_fake->setCanSearchRecords(false);
    const int before = m_fake->searches();
    QVERIFY(!AppleDict::lookup(u"run"_qs, QString(), u"en"_qs));
    QCOMPARE(m_fake->searches(), before);
    // Put back because the tests that follow use the same fake.
    m_fake->setCanSearchRecords(true);
}

void AppleDictTest::definitionParts_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("result"); // empty: none

    // The space before a marker gives way to the line break, so no line ends in a blank.
    QTest::addRow("line break before each marker")
        << "maison" << "" << "fr" << u"maison n. f. Bâtiment\n▶ sens\n• autre\n■ plus\n▸ fin"_qs;
    QTest::addRow("capitalised word found lower-cased")
        << "Maison" << "" << "fr" << u"maison n. f. Bâtiment\n▶ sens\n• autre\n■ plus\n▸ fin"_qs;
    QTest::addRow("first word does not match") << "chat" << "" << "fr" << "";
    // "pourboire" contains "pour", which would do for an ordinary word. A function word asks for
    // the same headword.
    QTest::addRow("function word needs the same headword") << "pour" << "" << "fr" << "";
    QTest::addRow("homograph number is the same headword") << "sur" << "" << "fr" << u"sur¹ prép. Au-dessus"_qs;
    // The text starts with "arbre,"; the comma has to go before the first word is compared.
    QTest::addRow("first word cut at a comma") << "l'arbre" << "" << "fr" << "arbre, n. m. Plante";
    QTest::addRow("no language, no name: the defaults, unchecked")
        << "maison" << "" << "" << "anything from the defaults";
    QTest::addRow("named dictionary without language") << "maison" << "Larousse" << "" << "maison Larousse";
    // Unlike the row with neither language nor name, a language that has no dictionary does not
    // fall back to the defaults.
    QTest::addRow("language without dictionary") << "maison" << "" << "de" << "";
}

void AppleDictTest::definitionParts()
{
    QFETCH(QString, word);
    QFETCH(QString, preferred);
    QFETCH(QString, lang);
    QFETCH(QString, result);
    QCOMPARE(AppleDict::definitionParts(word, preferred, lang).value_or(QString()), result);
}

// The forms to try, in order: the word as written, then lower-cased, then what follows an
// apostrophe, again in both cases. A form that would repeat an earlier one is left out, so
// "maison" gives a single entry.
void AppleDictTest::variants_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("forms");
    QTest::addRow("lower case only") << "maison" << QStringList{"maison"};
    QTest::addRow("capital") << "Maison" << QStringList{"Maison", "maison"};
    QTest::addRow("elision") << "L'Arbre" << QStringList{"L'Arbre", "l'arbre", "Arbre", "arbre"};
    // Each kind of apostrophe is cut at its own last place: after the straight one remains
    // "aujourd’Hui", after the typographic one "Hui".
    QTest::addRow("both apostrophes, last one each")
        << u"Qu'aujourd’Hui"_qs
        << QStringList{u"Qu'aujourd’Hui"_qs, u"qu'aujourd’hui"_qs, u"aujourd’Hui"_qs, u"aujourd’hui"_qs, "Hui", "hui"};
    QTest::addRow("nothing after the apostrophe") << "l'" << QStringList{"l'"};
}

void AppleDictTest::variants()
{
    QFETCH(QString, word);
    QFETCH(QStringList, forms);
    QCOMPARE(AppleDict::variants(word), forms);
}

void AppleDictTest::headwordMatches_data()
{
    QTest::addColumn<QString>("headword");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("match");
    QTest::addRow("equal folded") << u"Été"_qs << "ete" << true;
    QTest::addRow("headword contains word") << "running" << "run" << true;
    QTest::addRow("word contains headword") << "run" << "runner" << true;
    // Neither word contains the other; the shared beginning "heu" is enough.
    QTest::addRow("same first three") << "heureux" << "heureuse" << true;
    QTest::addRow("different") << "chien" << "chat" << false;
    // Two letters are too few for the rule of the first three, and neither contains the other.
    QTest::addRow("short and different") << "ab" << "ac" << false;
    // Trimmed, the headword is empty, and an empty headword matches whatever the word is.
    QTest::addRow("empty headword") << " " << "x" << true;
    QTest::addRow("headword trimmed") << " run \n" << "run" << true;
}

void AppleDictTest::headwordMatches()
{
    QFETCH(QString, headword);
    QFETCH(QString, word);
    QFETCH(bool, match);
    QCOMPARE(AppleDict::headwordMatches(headword, word), match);
}

void AppleDictTest::sameHeadword_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::addRow("superscript homograph") << u"run²"_qs << "run" << true;
    QTest::addRow("digit homograph") << "run 2" << "Run" << true;
    QTest::addRow("accents") << u"été"_qs << "ETE" << true;
    // Containing the word is enough for headwordMatches but not here, which is what keeps near
    // records apart from exact ones.
    QTest::addRow("longer word") << "running" << "run" << false;
}

void AppleDictTest::sameHeadword()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    QCOMPARE(AppleDict::sameHeadword(a, b), same);
}

void AppleDictTest::tables()
{
    // The size is fixed on purpose: adding or dropping a function word changes which words accept
    // near records, and this number has to change with it.
    QCOMPARE(AppleDict::frenchFunctionWords().size(), 78);
    QVERIFY(AppleDict::frenchFunctionWords().contains(u"où"_qs));
    QVERIFY(AppleDict::mentionsOtherLanguage(u"Dictionnaire Français-Español"_qs));
    QVERIFY(!AppleDict::mentionsOtherLanguage(u"Le Robert"_qs));
    // One marker is followed by a letter and the other by a space: only what stands before a
    // marker changes.
    QCOMPARE(AppleDict::breakAtMarkers(u"a ▶b • c"_qs), u"a\n▶b\n• c"_qs);
    // value(0) gives an empty string for an empty list, so a missing table shows as a failed
    // comparison instead of an index out of range.
    QCOMPARE(AppleDict::keywords(u"fr"_qs).value(0), u"Le Robert"_qs);
}

QTEST_GUILESS_MAIN(AppleDictTest)
#include "tst_appledict.moc"
