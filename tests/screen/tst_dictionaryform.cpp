/*
 * Drives the word lookup from a text and an index to the result shown: the word, its language, a
 * dictionary page or a parsed definition, a conjugation table and the sentence around it. Tables
 * of rows cover Thai, Japanese, French, English and Polish, and further tests call the word-list,
 * lemma-line and known-word lookups directly. One fixture, filled once before the tests, serves
 * them all, so its tagger and its settings carry over from one test to the next unless they are
 * cleared. Definitions are expected with French labels, except where a row switches the interface
 * language.
 */
#include "hoverlookup.h"
#include "screenfixture.h"

#include <QTest>

// The dictionary form of the word at a position and what the dictionaries of
// its language give: the Thai, Japanese, Polish and general routes, the French
// infinitive behind a verb form, conjugation tables, and the lookup of a word
// already known in its sentence.
class DictionaryFormTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;

    // Takes the index in UTF-16 units, as QString counts them. The snapshot names the languages
    // switched on, plus "conj" where conjugation tables are wanted.
    static std::optional<HoverResult> form(const QString &text, int index, const char *lang, const Snapshot &s)
    {
        return HoverLookup::dictionaryForm(text, index, QString::fromLatin1(lang), s);
    }

private slots:
    void initTestCase()
    {
        f.install();
        // The second string of each pair is what a hit returns as html. chat and pour have no
        // entry here, so tests using them can only be answered elsewhere, such as by the word
        // list.
        f.addSystemDictionary("Dictionnaire Français", "fr1", "fr",
                              {{"le", "le art. déf."}, {"homme", "homme n.m. être humain"},
                               {"aimer", "aimer v.tr. éprouver de l'affection"},
                               {"manger", "manger v.tr. absorber un aliment"}});
        f.addSystemDictionary("Oxford Dictionary of English", "en1", "en", {{"run", "run verb move fast"}});
        // A plain-text definition rather than a page: a lookup of walk must give a parsed def and
        // no html.
        f.systemDicts->setTextDefinition("en1", "walk", "walk | wɔːk | verb 1 move at a regular pace");
        QVERIFY(f.dict.loaded());
    }

    void thai_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word");
        // With "-" the result itself must still exist; only its def is absent.
        QTest::addColumn<QString>("header"); // "-": no definition
        QTest::addColumn<QStringList>("senses");
        // Index 4 is the vowel sign inside กิน (3 to 5), so a position on a combining mark must
        // still find the whole word.
        QTest::addRow("word as tokenized") << "ฉันกินข้าว" << 4 << "กิน" << "verbe" << QStringList{"verbe — to eat"};
        // The header has one label per sense, repeats included: two noun senses give "nom · nom".
        QTest::addRow("repeated labels, glosses unchanged")
            << "ข้าว" << 0 << "ข้าว" << "nom · nom" << QStringList{"nom — rice", "nom — food ; meal"};
        // ข้าวผัด starts at index 6 and has no entry as a whole, so it is shortened to ข้าว; index
        // 7 lies inside that beginning.
        QTest::addRow("joined token: its longest dictionary beginning")
            << "ฉันกินข้าวผัด" << 7 << "ข้าว" << "nom · nom" << QStringList{"nom — rice", "nom — food ; meal"};
        QTest::addRow("absent word still gives a Thai word") << "สวัสดี" << 1 << "สวัสดี" << "-" << QStringList{};
    }
    void thai()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, header);
        QFETCH(QStringList, senses);
        const auto r = form(text, index, "th", snapshotWith({"th"}));
        QVERIFY(r);
        QCOMPARE(r->lang, QStringLiteral("th"));
        // QTEST compares with the column of that name in the current row, which is why word is not
        // fetched above.
        QTEST(r->text, "word");
        QVERIFY(!r->html);
        QCOMPARE(r->def.has_value(), header != u"-");
        if (r->def) {
            QCOMPARE(r->def->header, header);
            QCOMPARE(r->def->senses, senses);
        }
    }

    void japanese_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("senses");
        // Index 3 is し, in the ending: the whole inflected form is found from there, not just the
        // part before the index.
        QTest::addRow("食べました with its header")
            << "fr" << "食べました" << 3 << "食べる" << "食べました → 食べる  (forme du dictionnaire)"
            << QStringList{"verbe — to eat"};
        // The same word with uiLang set to en: both the note in the header and the part of speech
        // change language, while the gloss stays the same.
        QTest::addRow("header in the interface language")
            << "en" << "食べました" << 3 << "食べる" << "食べました → 食べる  (dictionary form)" << QStringList{"verb — to eat"};
        QTest::addRow("found as written: no header") << "fr" << "猫が" << 0 << "猫" << "" << QStringList{"nom — cat"};
        // The iteration mark is replaced by the character it repeats, and the result shows the
        // expanded 人人. This is no inflection, so the header has no arrow although the text differs
        // from what was written.
        QTest::addRow("found after expanding 々: no header")
            << "fr" << "人々" << 0 << "人人" << "" << QStringList{"nom — people"};
        // The result keeps the kana as written; the spelling the list uses goes in the header
        // after "=".
        QTest::addRow("kana word the list writes in kanji")
            << "fr" << "おちゃを" << 0 << "おちゃ" << "= お茶" << QStringList{"nom — tea ; green tea"};
        // Both notes apply: first the arrow from the inflected to the dictionary form, then, after
        // two spaces, the kanji spelling.
        QTest::addRow("inflected kana word written in kanji")
            << "fr" << "たべました" << 1 << "たべる" << "たべました → たべる  (forme du dictionnaire)  = 食べる"
            << QStringList{"verbe — to eat"};
        QTest::addRow("repeated glosses once, first spelling kept")
            << "fr" << "高い" << 0 << "高い" << "" << QStringList{"adj — high ; tall"};
    }
    void japanese()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, header);
        QFETCH(QStringList, senses);
        f.platform.defaults->setString(QStringLiteral("uiLang"), uiLang);
        const auto r = form(text, index, "ja", snapshotWith({"ja"}));
        // Removed before the checks because a failing QVERIFY or QCOMPARE returns at once: the
        // setting would stay behind, and later tests that expect French labels would fail too.
        f.platform.defaults->remove(QStringLiteral("uiLang"));
        QVERIFY(r);
        QCOMPARE(r->lang, QStringLiteral("ja"));
        QTEST(r->text, "word");
        QVERIFY(r->def);
        QCOMPARE(r->def->header, header);
        QCOMPARE(r->def->senses, senses);
        QVERIFY(!r->html);
        QVERIFY(!r->conj);
    }

    void french_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("conj");
        QTest::addColumn<int>("wordClass"); // -1: the tagger says nothing
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("html"); // empty: none
        QTest::addColumn<QString>("table"); // empty: none
        using C = WordTagger::LexicalClass;
        // The word shown keeps its apostrophe, l', while the page comes from the entry le.
        QTest::addRow("l'homme on the l: looked up as le")
            << "l'homme" << 0 << false << -1 << "l'" << "le art. déf." << "";
        // The typographic apostrophe separates the article just as the straight one does: index 3
        // is the o of homme, and the l’ is left out of the word.
        QTest::addRow("l’homme on homme") << "l’homme" << 3 << false << -1 << "homme" << "homme n.m. être humain" << "";
        // The elided j' before the word outweighs the tagger's noun, so aime still gets the table
        // of aimer.
        QTest::addRow("j'aime: clitic, table though the tagger says noun")
            << "j'aime" << 3 << true << int(C::Noun) << "aime" << "aimer v.tr. éprouver de l'affection" << "aimer";
        // Tagged as a verb, the form leads to the page of its infinitive, but the word shown stays
        // mangeait.
        QTest::addRow("mangeait as a verb: looked up as manger")
            << "Il mangeait." << 4 << false << int(C::Verb) << "mangeait" << "manger v.tr. absorber un aliment" << "";
        // Tagged as a noun, the form no longer leads to the page of manger. With conj on, the
        // table is still offered.
        QTest::addRow("mangeait as a noun: its word-list entry, with the table")
            << "Il mangeait." << 4 << true << int(C::Noun) << "mangeait" << "" << "manger";
        // Unlike the noun reading of mangeait, a pronoun reading suppresses the table even with
        // conj on.
        QTest::addRow("est as a pronoun: no table") << "Il est là." << 3 << true << int(C::Pronoun) << "est" << ""
                                                    << "";
        // The combining accent belongs to the word. Were it dropped or split off, the lookup would
        // find homme and return its page, but html must be empty.
        QTest::addRow("decomposed accents are read composed")
            << "un homme\u0301" << 4 << false << -1 << "homme\u0301" << "" << "";
    }
    void french()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(bool, conj);
        QFETCH(int, wordClass);
        QFETCH(QString, word);
        QFETCH(QString, html);
        QFETCH(QString, table);
        // The tagger is shared, so classes and lemmas set by an earlier row or test would
        // otherwise steer this one.
        f.tagger->clear();
        if (wordClass >= 0)
            f.tagger->setClass(word, QStringLiteral("fr"), WordTagger::LexicalClass(wordClass));
        const auto r = form(text, index, "fr", conj ? snapshotWith({"fr", "conj"}) : snapshotWith({"fr"}));
        QVERIFY(r);
        QCOMPARE(r->lang, QStringLiteral("fr"));
        // The result is in composed form whatever the input used, so the expected word is
        // normalized before comparing.
        QCOMPARE(r->text, word.normalized(QString::NormalizationForm_C));
        // Absent and empty html count as the same here, as do an absent table and an empty
        // infinitive in the next check.
        QCOMPARE(r->html.value_or(QString()), html);
        QCOMPARE(r->conj ? r->conj->infinitive : QString(), table);
        QCOMPARE(r->context, HoverLookup::sentenceRange(text, index));
    }

    // A French function word the desktop dictionary lacks goes straight to
    // the word list: the tagger's lemma, which the dictionary knows, is
    // never used.
    void frenchFunctionWordGoesToTheWordList()
    {
        f.tagger->clear();
        // A wrong lemma that has a page in the desktop dictionary: if the lookup followed it, html
        // would hold the page of homme and the checks below would fail.
        f.tagger->setLemma(QStringLiteral("pour"), QStringLiteral("fr"), QStringLiteral("homme"));
        const auto r = form(QStringLiteral("C'est pour toi."), 7, "fr", snapshotWith({"fr"}));
        QVERIFY(r);
        QCOMPARE(r->text, QStringLiteral("pour"));
        QVERIFY(!r->html);
        QVERIFY(r->def);
        QCOMPARE(r->def->senses, QStringList{"préposition — for ; in order to"});
    }

    // Without the desktop dictionary, the tagger's lemma is looked up.
    void lemmaOfTheTagger()
    {
        f.tagger->clear();
        f.tagger->setLemma(QStringLiteral("hommes"), QStringLiteral("fr"), QStringLiteral("homme"));
        const auto r = form(QStringLiteral("Des hommes."), 5, "fr", snapshotWith({"fr"}));
        QVERIFY(r);
        // The word shown stays as written in the text; only the page is that of the lemma.
        QCOMPARE(r->text, QStringLiteral("hommes"));
        QCOMPARE(r->html.value_or(QString()), QStringLiteral("homme n.m. être humain"));
        f.tagger->clear();
    }

    // A form neither the desktop dictionary nor the word list holds: the
    // word list's entry of the tagger's lemma.
    void wordListEntryOfTheLemma()
    {
        f.tagger->clear();
        f.tagger->setLemma(QStringLiteral("chats"), QStringLiteral("fr"), QStringLiteral("chat"));
        const auto r = form(QStringLiteral("Les chats."), 5, "fr", snapshotWith({"fr"}));
        // Cleared ahead of the checks, since a failing one returns and would leave the lemma set
        // for later tests.
        f.tagger->clear();
        QVERIFY(r);
        // Here the result takes the lemma's own spelling, chat, unlike a lemma found in the
        // desktop dictionary, where hommes stays as written.
        QCOMPARE(r->text, QStringLiteral("chat"));
        QVERIFY(r->def);
        QCOMPARE(r->def->senses, QStringList{"nom — cat"});
    }

    void english_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("conj");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("def");
        QTest::addColumn<QString>("table");
        // A form no dictionary holds shows the entry of the verb the
        // conjugator names.
        QTest::addRow("ran with conjugation: the entry and the table of run")
            << "She ran home" << 5 << true << "ran" << true << false << "run";
        // Without conj only the table goes: the step from ran to run for the entry does not depend
        // on that switch.
        QTest::addRow("ran without conjugation: the entry of run")
            << "She ran home" << 5 << false << "ran" << true << false << "";
        QTest::addRow("run in the dictionary") << "run" << 0 << false << "run" << true << false << "";
        QTest::addRow("text definition parsed") << "I walk" << 3 << false << "walk" << false << true << "";
    }
    void english()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(bool, conj);
        const auto r = form(text, index, "en", conj ? snapshotWith({"en", "conj"}) : snapshotWith({"en"}));
        QVERIFY(r);
        QTEST(r->text, "word");
        // Only presence is compared, not content: the row fixes whether a page or a parsed
        // definition answers, and in this table it is one or the other.
        QTEST(r->html.has_value(), "html");
        QTEST(r->def.has_value(), "def");
        QTEST(r->conj ? r->conj->infinitive : QString(), "table");
    }

    void polish_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("word"); // empty: none
        QTest::addColumn<QStringList>("senses");
        // The form's own sense comes first. It names kot as its base, and two senses of kot
        // follow, each on its own line marked with the arrow and the lemma.
        QTest::addRow("inflected form gains two senses of its lemma")
            << "Mam kota." << 4 << "kota"
            << QStringList{"nom — genitive singular of kot ; accusative singular of kot", "→ kot · nom — cat",
                           "→ kot · nom — tomcat"};
        // A lone sense that does not describe a form of another word is left as it is, with no
        // arrow lines.
        QTest::addRow("one sense of another shape gains nothing")
            << "Jest lekarz." << 5 << "lekarz" << QStringList{"nom — doctor ; physician"};
        // The capital the sentence gives its first word goes: the list's case.
        QTest::addRow("capital its sentence gave, read in lower case")
            << "Kota nie ma." << 0 << "kota"
            << QStringList{"nom — genitive singular of kot ; accusative singular of kot", "→ kot · nom — cat",
                           "→ kot · nom — tomcat"};
        QTest::addRow("glosses differing in capitals once") << "bank" << 0 << "bank" << QStringList{"nom — bank"};
        // The tagger is given dzień as the lemma of Dzień, and still no result is expected.
        QTest::addRow("word absent from the list gives none") << "Dzień dobry" << 0 << "" << QStringList{};
        // Order matters here: the lemma's sense goes ahead of the headword's own, so the reader
        // sees water before waters and the spa.
        QTest::addRow("headword led by a rare sense that is also a form, in a sentence: its lemma's sense first")
            << "Nie ma wody." << 7 << "wody"
            << QStringList{"→ woda · nom — water", "nom — waters", "nom — health resort ; spa"};
        // Alone, the word keeps its capital, where the same word opening a sentence is read in
        // lower case.
        QTest::addRow("headword that is also a form, alone: its own senses, then its lemma's")
            << "Dobra" << 0 << "Dobra"
            << QStringList{"interjection — OK", "nom — goods", "→ dobry · adjectif — good"};
        QTest::addRow("headword that is also a form, in a sentence: its own senses, then its lemma's")
            << "Dobra, idziemy." << 0 << "dobra"
            << QStringList{"interjection — OK", "nom — goods", "→ dobry · adjectif — good"};
        // Same order as for wody inside a sentence: standing alone does not put the rare sense
        // back on top.
        QTest::addRow("headword led by a rare sense that is also a form, alone: its lemma's sense first")
            << "wody" << 0 << "wody"
            << QStringList{"→ woda · nom — water", "nom — waters", "nom — health resort ; spa"};
        // The list has no entry for domach, so the tagger's lemma replaces it: the text becomes
        // dom, and its senses carry no arrow.
        QTest::addRow("form the list lacks: the entry of its lemma")
            << "W domach." << 2 << "dom" << QStringList{"nom — house", "nom — home"};
        // The sense of psa already names pies, and the tagger names it too; the line for pies must
        // appear once, not twice.
        QTest::addRow("list's own lemma rule first, the tagger's not repeated")
            << "Mam psa." << 4 << "psa" << QStringList{"nom — genitive singular of pies", "→ pies · nom — dog"};
    }
    void polish()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, word);
        QFETCH(QStringList, senses);
        f.tagger->clear();
        // The first pair spells out its type so that the bare braces after it can convert to it.
        // Dobra and dobra each have an entry, as the row with the word alone shows the capital and
        // the sentence row the lower case.
        for (const auto &[form, lemma] : {std::pair{"wody", "woda"}, {"domach", "dom"}, {"psa", "pies"},
                                          {"Dzień", "dzień"}, {"Dobra", "dobry"},
                                          {"dobra", "dobry"}})
            f.tagger->setLemma(QString::fromUtf8(form), QStringLiteral("pl"), QString::fromUtf8(lemma));
        const auto r = form(text, index, "pl", snapshotWith({"pl", "conj"}));
        f.tagger->clear();
        QCOMPARE(r.has_value(), !word.isEmpty());
        // The comparison above has passed, so an absent result is the expected one here, and the
        // checks below would read through an empty optional.
        if (!r)
            return;
        QCOMPARE(r->text, word);
        QVERIFY(r->def);
        QCOMPARE(r->def->header, QString());
        QCOMPARE(r->def->senses, senses);
        QVERIFY(!r->html);
        // conj is switched on in this snapshot, yet Polish words must come without a table.
        QVERIFY(!r->conj);
    }

    void wordListResult_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown"); // empty: none
        QTest::addRow("as written") << "chat" << "fr" << "Le chat dort." << 3 << "chat";
        // The entry is found under the lower-case spelling, but the result keeps the capital the
        // caller passed.
        QTest::addRow("lower case, shown as written") << "Chat" << "fr" << "Chat !" << 0 << "Chat";
        // The word passed in, 猫は, has no entry; the text is matched from the index instead, and 猫
        // is the longest beginning with one.
        QTest::addRow("Japanese longest match at the index") << "猫は" << "ja" << "猫はいる" << 0 << "猫";
        // kotek begins with kot, which the Polish list holds, so shortening it as for Japanese
        // would wrongly give an entry.
        QTest::addRow("longest match only for Japanese") << "kotek" << "pl" << "kotek" << 0 << "";
        QTest::addRow("language without a list") << "cat" << "en" << "cat" << 0 << "";
        // An entry found as written but without senses does not end the search; the lower-case one
        // supplies them, and the capital is still shown.
        QTest::addRow("entry without senses gives way to lower case")
            << "Monsieur" << "fr" << "Monsieur Dupont." << 0 << "Monsieur";
    }
    void wordListResult()
    {
        QFETCH(QString, word);
        QFETCH(QString, lang);
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QString, shown);
        const auto r = HoverLookup::wordListResult(word, lang, text, index, snapshotWith({"fr", "pl", "ja"}));
        QCOMPARE(r.has_value(), !shown.isEmpty());
        if (r) {
            QCOMPARE(r->text, shown);
            QCOMPARE(r->lang, lang);
            QCOMPARE(r->context, HoverLookup::sentenceRange(text, index));
            QCOMPARE(r->def->header, QString());
            QVERIFY(!r->def->senses.isEmpty());
        }
    }

    // A sense the list gives no part of speech shows its glosses alone.
    void senseWithoutPartOfSpeech()
    {
        // With no part of speech the dash goes too, so the line is the bare gloss and not "—
        // thanks".
        const auto r = HoverLookup::wordListResult(QStringLiteral("merci"), QStringLiteral("fr"),
                                                   QStringLiteral("merci"), 0, snapshotWith({"fr"}));
        QVERIFY(r);
        QCOMPARE(r->def->senses, QStringList{"thanks"});
    }

    void lemmaLine()
    {
        // The part of speech is translated to the interface language, noun to nom, while the
        // glosses pass through unchanged.
        QCOMPARE(HoverLookup::lemmaLine({QStringLiteral("noun"), QStringLiteral("cat ; tomcat")}, QStringLiteral("kot")),
                 QStringLiteral("→ kot · nom — cat ; tomcat"));
        // A label without a translation is shown as it stands rather than dropped.
        QCOMPARE(HoverLookup::lemmaLine({QStringLiteral("gerund"), QStringLiteral("x")}, QStringLiteral("y")),
                 QStringLiteral("→ y · gerund — x"));
    }

    void resultForWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sentence");
        QTest::addRow("empty context: the word in itself") << "chat" << "" << "fr" << "chat" << "chat";
        // The context is cut to the sentence that holds the word, so the first sentence is left
        // out.
        QTest::addRow("word in its context") << "chat" << "Le chien. Le chat dort." << "fr" << "chat"
                                             << "Le chat dort.";
        // The search ignores case, and the result takes the spelling found in the context, not the
        // one passed in.
        QTest::addRow("other case in the context") << "maison" << "La Maison blanche." << "fr" << "Maison"
                                                   << "La Maison blanche.";
        QTest::addRow("other accents in the context") << "ete" << "Il a été là." << "fr" << "été" << "Il a été là.";
        // A word missing from its context is not a failure: the context is dropped and the word
        // serves as its own sentence.
        QTest::addRow("context without the word: the word alone")
            << "chat" << "Le chien dort." << "fr" << "chat" << "chat";
        // Chinese is shortened to the longest word the dictionary holds: 中国人 gives 中国, and the
        // context stays whole.
        QTest::addRow("Chinese: longest word, context kept") << "中国人" << "我是中国人" << "zh" << "中国"
                                                             << "我是中国人";
    }
    void resultForWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, context);
        QFETCH(QString, lang);
        const auto r = HoverLookup::resultForWord(word, context, lang, f.dict, snapshotWith({"fr", "zh"}));
        QVERIFY(r);
        QTEST(r->text, "text");
        QTEST(r->context, "sentence");
    }

    void resultForWordChineseWithoutMatch()
    {
        // Unlike the French word missing from its context, a Chinese lookup that matches nothing
        // gives no result at all, not the word alone.
        QVERIFY(!HoverLookup::resultForWord(QStringLiteral("abc"), QString(), QStringLiteral("zh"), f.dict,
                                            snapshotWith({"zh"})));
    }
};

// Runs on a QCoreApplication, so the test needs no display, and what it calls must not rely on a
// GUI application.
QTEST_GUILESS_MAIN(DictionaryFormTest)
#include "tst_dictionaryform.moc"
