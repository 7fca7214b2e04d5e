/*
 * Checks French verb lookup in both directions: from a written form back to its infinitive, and
 * from an infinitive to its stem, forms, descriptions and conjugation table. One conjugator,
 * filled from the fixture before the first test, serves the tests that need real verbs. Tests
 * about failed loads, other spellings, ties and missing slots each build their own from inline
 * JSON, so the shared tables stay as loaded. A function ending in _data supplies the rows for the
 * test of the same name, and where a list is expected its order counts too.
 */
#include "frenchconjugator.h"
#include "testplatform.h"
#include "textfakes.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The fixture holds a few verbiste templates and verbs, built by the data
// step itself (--conj-out --verbs).
class FrenchConjugatorTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    // Loaded once in initTestCase and only queried after that, so the tests using it don't depend
    // on their order.
    FrenchConjugator conj;

    static QByteArray fixture()
    {
        // The path is joined by literal concatenation, so ORLYN_TEST_DATA has to be defined as a
        // string literal by the build.
        QFile f(QStringLiteral(ORLYN_TEST_DATA "/tools/conj-fr.json"));
        // A file that can't be opened gives empty bytes instead of failing here;
        // everyFormFindsItsVerb then stops at its check for at least five verbs.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    // Qt Test runs this slot first and, if a check in it fails, runs none of the tests, so they
    // can all take conj as loaded.
    void initTestCase()
    {
        platform.install();
        QVERIFY(conj.loadData(fixture()));
    }

    // Queries before any load must answer, with nullopt or something empty, and a failed load must
    // leave the object unloaded.
    void unloadedAnswersNothing()
    {
        FrenchConjugator empty;
        QCOMPARE(empty.infinitive(QStringLiteral("suis"), QStringLiteral("je suis là")), std::nullopt);
        QVERIFY(empty.describeForm(QStringLiteral("suis"), QStringLiteral("être")).isEmpty());
        // The exception to the empty answers: the word asked about comes back as its own single
        // form, as it does for an unknown verb in allForms below.
        QCOMPARE(empty.allForms(QStringLiteral("être")), QSet<QString>{QStringLiteral("être")});
        QCOMPARE(empty.conjugate(QStringLiteral("être")), std::nullopt);
        QVERIFY(!empty.load(QStringLiteral("/nonexistent/conj-fr.json")));
        QVERIFY(!empty.loaded());
    }

    // The rows go from text that doesn't parse to objects with members absent or of the wrong
    // shape. Each must be refused as a whole.
    void badFiles_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addRow("not json") << QByteArray("{");
        QTest::addRow("empty root") << QByteArray("{}");
        QTest::addRow("no v") << QByteArray(R"({"t":{}})");
        QTest::addRow("t of arrays") << QByteArray(R"({"t":{"a":[]},"v":{}})");
        QTest::addRow("v holding a number") << QByteArray(R"({"t":{},"v":{"aimer":[1]}})");
    }
    void badFiles()
    {
        QFETCH(QByteArray, json);
        FrenchConjugator c;
        QVERIFY(!c.loadData(json));
        // The return value alone isn't enough: a refused file must not leave the object claiming
        // to hold tables.
        QVERIFY(!c.loaded());
    }

    // A slot's other spellings find their verb and name their person, while
    // the table shows the first; a file without them still loads.
    void otherSpellings()
    {
        // "pa:yer" takes the three letters "yer" off "payer", leaving "pa", so slot one of "ip"
        // gives "paie". "a" repeats the layout of "t" with a list for each slot: "ye" in slot one
        // gives "paye", and the empty lists mean that nous and vous have no other spelling.
        const QByteArray json = QByteArrayLiteral(
            R"({"t":{"pa:yer":{"ip":["ie","ies","ie","yons","yez","ient"]}},"v":{"payer":["pa:yer"]},"h":[],)"
            R"("a":{"pa:yer":{"ip":[["ye"],["yes"],["ye"],[],[],["yent"]]}}})");
        FrenchConjugator c;
        QVERIFY(c.loadData(json));
        // "paye", "payes" and "payent" come from "a", "paie" and "payons" from "t"; one lookup has
        // to cover both.
        for (const char *form : {"paye", "payes", "payent", "paie", "payons"})
            QCOMPARE(c.infinitive(QString::fromUtf8(form), QStringLiteral("je paye")), QStringLiteral("payer"));
        // "yes" sits in the second slot of "a", so its description must name the same person as
        // the second slot of "t".
        QVERIFY2(c.describeForm(QStringLiteral("payes"), QStringLiteral("payer")).join(u'|').contains(u"tu"),
                 qPrintable(c.describeForm(QStringLiteral("payes"), QStringLiteral("payer")).join(u'|')));
        QVERIFY(c.allForms(QStringLiteral("payer")).contains(QStringLiteral("payent")));
        const std::optional<Conjugation> table = c.conjugate(QStringLiteral("payer"));
        QVERIFY(table && !table->tenses.isEmpty());
        // "ip" is the template's only tense, so the first section is the present. Joining the
        // lines lets one search cover them all.
        const QString lines = table->tenses.first().second.join(u'|');
        QVERIFY2(lines.contains(u"je paie") && !lines.contains(u"je paye"), qPrintable(lines));

        FrenchConjugator old;
        // Renaming the key gives a file without "a" but with a member the loader doesn't know;
        // neither may stop the load. The replacement works on a copy because json is const.
        QVERIFY(old.loadData(QByteArray(json).replace(R"("a":)", R"("x":)")));
        QCOMPARE(old.infinitive(QStringLiteral("paie"), QStringLiteral("je paie")), QStringLiteral("payer"));
        // Without "a" the form "paye" belongs to no verb, which shows that the earlier match came
        // from that table and not from a looser comparison.
        QCOMPARE(old.infinitive(QStringLiteral("paye"), QStringLiteral("je paye")), std::nullopt);
    }

    void infinitive_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("lemma");
        QTest::addColumn<QString>("expected");
        // "suis" is a form of both être and suivre. With no lemma to decide, être has to win.
        QTest::addRow("suis: être before suivre") << "suis" << "je suis là" << "" << "être";
        QTest::addRow("suis: lemma suivre among candidates") << "suis" << "je suis le guide" << "suivre" << "suivre";
        // A lemma only chooses among verbs that have the form. "aimer" has no "suis", so it is
        // ignored and the answer is the same as without a lemma.
        QTest::addRow("lemma not a candidate") << "suis" << "je suis là" << "aimer" << "être";
        QTest::addRow("allaient") << "allaient" << "ils allaient loin" << "" << "aller";
        QTest::addRow("capitalised") << "Aime" << "Aime-moi" << "" << "aimer";
        QTest::addRow("infinitive with gloss") << "parler" << "parler" << "" << "parler";
        QTest::addRow("hais") << "hais" << "je hais" << "" << "haïr";
        // Each é is written as e followed by U+0301, so the form must be composed to "été" before
        // it can match the tables.
        QTest::addRow("decomposed accent") << QString::fromUtf8("e\u0301te\u0301") << "" << "" << "être";
        QTest::addRow("unknown") << "chat" << "le chat" << "" << "";
    }
    void infinitive()
    {
        QFETCH(QString, form);
        QFETCH(QString, sentence);
        QFETCH(QString, lemma);
        QFETCH(QString, expected);
        FakeWordTagger tagger;
        // The tagger is new for each row and learns a lemma only if the row has one, so no lemma
        // leaks from one row to the next.
        if (!lemma.isEmpty())
            tagger.setLemma(form, QStringLiteral("fr"), lemma);
        const std::optional<QString> got = conj.infinitive(form, sentence, &tagger);
        // No answer is turned into an empty string so that the "unknown" row can state it in the
        // same QString column as the others.
        QCOMPARE(got.value_or(QString()), expected);
    }

    void tieBreaks_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");
        // Two verbs outside the preference list make the same form "zo": a
        // template whose name is as long as the infinitive gives whole forms.
        QTest::addRow("-er first") << QByteArray(R"({"t":{"abc":{"ip":["zo"]}},"v":{"zar":["abc"],"zer":["abc"]}})")
                                   << "zer";
        // Neither verb ends in -er, so code point order decides: "azir" wins although the file
        // names "bzir" first.
        QTest::addRow("code points") << QByteArray(R"({"t":{"abcd":{"ip":["zo"]}},"v":{"bzir":["abcd"],"azir":["abcd"]}})")
                                     << "azir";
    }
    void tieBreaks()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        FrenchConjugator c;
        QVERIFY(c.loadData(json));
        QCOMPARE(c.infinitive(QStringLiteral("zo"), QString()).value_or(QString()), expected);
    }

    void stem_data()
    {
        QTest::addColumn<QString>("inf");
        QTest::addColumn<QString>("tpl");
        QTest::addColumn<QString>("expected");
        // Two characters follow the colon, so two are cut: "parler" becomes "parl".
        QTest::addRow("aim:er") << "parler" << "aim:er" << "parl";
        QTest::addRow("ends in colon") << "parler" << "aim:" << "parler";
        // With no colon the whole name counts as the ending: five characters off a five-letter
        // verb leave nothing.
        QTest::addRow("no colon, whole length") << "aller" << "aller" << "";
        QTest::addRow(":aller") << "aller" << ":aller" << "";
        // "aller" after the last colon is longer than "ir"; the stem must then be empty rather
        // than cut at a negative length.
        QTest::addRow("longer than the verb") << "ir" << "fin:ir:aller" << "";
        // The cut counts characters, not UTF-8 bytes: "ïr" is two, which leaves "ha".
        QTest::addRow("accented") << "haïr" << "ha:ïr" << "ha";
    }
    void stem()
    {
        QFETCH(QString, inf);
        QFETCH(QString, tpl);
        QFETCH(QString, expected);
        QCOMPARE(FrenchConjugator::stem(inf, tpl), expected);
    }

    void describeForm_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("inf");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("infinitive") << "aimer" << "aimer" << QStringList{"infinitif"};
        // One spelling can fill several slots, and each gets its own line, ordered by tense and
        // then by person.
        QTest::addRow("aime") << "aime" << "aimer"
                              << QStringList{"indicatif présent, 1re pers. du singulier (je)",
                                             "indicatif présent, 3e pers. du singulier (il/elle/on)",
                                             "subjonctif présent, 1re pers. du singulier (je)",
                                             "subjonctif présent, 3e pers. du singulier (il/elle/on)",
                                             "impératif, 2e pers. du singulier (tu)"};
        QTest::addRow("allé") << "allé" << "aller" << QStringList{"participe passé masculin singulier"};
        QTest::addRow("unknown verb") << "x" << "zzz" << QStringList{};
    }
    void describeForm()
    {
        QFETCH(QString, form);
        QFETCH(QString, inf);
        QFETCH(QStringList, expected);
        QCOMPARE(conj.describeForm(form, inf), expected);
    }

    void allForms()
    {
        const QSet<QString> forms = conj.allForms(QStringLiteral("aller"));
        // The sample spans the unlike stems of aller, the feminine plural participle and the
        // infinitive itself, none of which may be left out.
        for (const char *f : {"aller", "vais", "allaient", "irons", "allé", "allées", "aille"})
            QVERIFY2(forms.contains(QString::fromUtf8(f)), f);
        QCOMPARE(conj.allForms(QStringLiteral("zzz")), QSet<QString>{QStringLiteral("zzz")});
    }

    // Every form of every verb of the fixture leads back to a verb that has
    // it, and a form only one verb has leads to that verb.
    void everyFormFindsItsVerb()
    {
        // The verb names are read straight from the JSON, so a verb the conjugator dropped on
        // loading would still be asked for.
        const QStringList verbs = QJsonDocument::fromJson(fixture()).object().value(QStringLiteral("v")).toObject().keys();
        // Without this check an empty fixture would leave the loops below nothing to test and they
        // would pass.
        QVERIFY(verbs.size() >= 5);
        QHash<QString, QSet<QString>> owners;
        for (const QString &v : verbs)
            for (const QString &form : conj.allForms(v))
                owners[form.normalized(QString::NormalizationForm_C)].insert(v);
        for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
            // No tagger and an empty sentence: the answer rests on the conjugator's own order of
            // preference.
            const std::optional<QString> found = conj.infinitive(it.key(), QString());
            QVERIFY2(found, qPrintable(it.key()));
            QVERIFY2(conj.allForms(*found).contains(it.key()), qPrintable(it.key() + QStringLiteral(" → ") + *found));
            if (it.value().size() == 1)
                QCOMPARE(*found, *it.value().cbegin());
        }
        // Text around a form is no form.
        QVERIFY(!conj.infinitive(QStringLiteral("allaientx"), QString()));
        QVERIFY(!conj.infinitive(QStringLiteral("xallaient"), QString()));
    }

    void conjugate_data()
    {
        QTest::addColumn<QString>("inf");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QStringList>("lines");
        // "je" becomes "j'" before a vowel and joins the verb without a space; the other pronouns
        // stay whole.
        QTest::addRow("aimer présent") << "aimer" << "Présent"
                                       << QStringList{"j'aime", "tu aimes", "il/elle aime", "nous aimons",
                                                      "vous aimez", "ils/elles aiment"};
        // Two elisions meet here: "que" shortens before "il" and "ils", and "je" before the vowel
        // of the verb.
        QTest::addRow("aimer subjonctif") << "aimer" << "Subjonctif"
                                          << QStringList{"que j'aime", "que tu aimes", "qu'il/elle aime",
                                                         "que nous aimions", "que vous aimiez",
                                                         "qu'ils/elles aiment"};
        // aller takes être, so the participle gains an s in the three plural lines; parler below
        // takes avoir and keeps one participle throughout.
        QTest::addRow("aller passé composé") << "aller" << "Passé composé"
                                             << QStringList{"je suis allé", "tu es allé", "il/elle est allé",
                                                            "nous sommes allés", "vous êtes allés",
                                                            "ils/elles sont allés"};
        QTest::addRow("parler passé composé") << "parler" << "Passé composé"
                                              << QStringList{"j'ai parlé", "tu as parlé", "il/elle a parlé",
                                                             "nous avons parlé", "vous avez parlé",
                                                             "ils/elles ont parlé"};
        // An aspirated h blocks the elision that a mute h allows, so spelling alone can't decide
        // between "je hais" and "j'habite".
        QTest::addRow("haïr: aspirated h") << "haïr" << "Présent"
                                           << QStringList{"je hais", "tu hais", "il/elle hait", "nous haïssons",
                                                          "vous haïssez", "ils/elles haïssent"};
        QTest::addRow("habiter: mute h") << "habiter" << "Présent"
                                         << QStringList{"j'habite", "tu habites", "il/elle habite",
                                                        "nous habitons", "vous habitez", "ils/elles habitent"};
        QTest::addRow("aller impératif") << "aller" << "Impératif" << QStringList{"va", "allons", "allez"};
        QTest::addRow("aller participes") << "aller" << "Participes" << QStringList{"présent : allant", "passé : allé"};
    }
    void conjugate()
    {
        QFETCH(QString, inf);
        QFETCH(QString, section);
        QFETCH(QStringList, lines);
        const std::optional<Conjugation> c = conj.conjugate(inf);
        QVERIFY(c);
        // Returning at the match keeps QFAIL for the case where no section has the name; otherwise
        // a missing section would pass unnoticed.
        for (const auto &t : c->tenses)
            if (t.first == section) {
                QCOMPARE(t.second, lines);
                return;
            }
        QFAIL("no such section");
    }

    void allerHasNineSectionsInOrder()
    {
        const std::optional<Conjugation> c = conj.conjugate(QStringLiteral("aller"));
        QVERIFY(c);
        QStringList names;
        for (const auto &t : c->tenses)
            names << t.first;
        QCOMPARE(names, (QStringList{"Présent", "Passé composé", "Imparfait", "Futur", "Conditionnel", "Subjonctif",
                                     "Passé simple", "Impératif", "Participes"}));
        // Index 1 is in range and is the passé composé because the comparison above ends the test
        // on any mismatch.
        QVERIFY(c->tenses.at(1).second.contains(QStringLiteral("nous sommes allés")));
        QCOMPARE(c->infinitive, QStringLiteral("aller"));
    }

    // falloir is used only with il, so its present has a single line, and a tense left without
    // lines must not appear as a bare heading.
    void falloirDropsEmptySections()
    {
        const std::optional<Conjugation> c = conj.conjugate(QStringLiteral("falloir"));
        QVERIFY(c);
        QCOMPARE(c->tenses.first().second, QStringList{QStringLiteral("il/elle faut")});
        for (const auto &t : c->tenses)
            QVERIFY2(!t.second.isEmpty(), qPrintable(t.first));
    }

    void templateWithoutImperative()
    {
        FrenchConjugator c;
        // "x:er" leaves "ouvr". The null skips tu, and the list ending after three entries leaves
        // out the plural, so "ip" yields just two lines.
        QVERIFY(c.loadData(R"({"t":{"x:er":{"ip":["e",null,"e"],"pr":["ant"]}},"v":{"ouvrer":["x:er"]}})"));
        const std::optional<Conjugation> t = c.conjugate(QStringLiteral("ouvrer"));
        QVERIFY(t);
        // Present and participles only: with no past participle there is no passé composé either.
        // The check also guards the two at() calls below.
        QCOMPARE(t->tenses.size(), 2);
        QCOMPARE(t->tenses.at(0).second, (QStringList{"j'ouvre", "il/elle ouvre"}));
        QCOMPARE(t->tenses.at(1), qMakePair(QStringLiteral("Participes"), QStringList{"présent : ouvrant"}));
        QCOMPARE(c.conjugate(QStringLiteral("zzz")), std::nullopt);
    }

    void elideKeepsSixSlots()
    {
        // Eight forms against six pronouns: the surplus must be dropped, not paired with a pronoun
        // that doesn't exist.
        QList<std::optional<QString>> forms;
        for (int i = 0; i < 8; ++i)
            forms << QStringLiteral("x%1").arg(i);
        QCOMPARE(FrenchConjugator::elide(forms, false, {"je", "tu", "il/elle", "nous", "vous", "ils/elles"}).size(), 6);
    }
};

// Runs on QCoreApplication, so no display is needed. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(FrenchConjugatorTest)
#include "tst_frenchconjugator.moc"
