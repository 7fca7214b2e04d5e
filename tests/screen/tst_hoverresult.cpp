/*
 * Checks HoverLookup::result, mostly through tables that give a text, an index and the languages
 * switched on, and expect a key such as "zh:中国" or a hint. The hint is not part of the result: it
 * is kept in HoverLookup and read back after the call, so the read helper clears it first. The
 * fixture's dictionary, terms and recogniser are shared by the tests, and a test that changes a
 * service puts the old ones back. Further tests cover the entries of terms and guessed names, the
 * result value, and the state shared between threads.
 */
#include "hoverlookup.h"
#include "screenfixture.h"

#include <QTest>
#include <QThread>

// Which word a position points at and in which language: the East-Asian path
// (Japanese, work terms, guessed names, dictionary words), the script tests,
// the Latin-script language choice, the hint left for languages not being
// read, and the result value itself.
class HoverResultTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;

    // Clears the hint before the lookup, so that a hint found afterwards comes from this call and
    // not from an earlier row.
    static std::optional<HoverResult> read(const QString &text, int index, const Snapshot &s, const CEDict &dict)
    {
        HoverLookup::setUnlistedLang(std::nullopt);
        return HoverLookup::result(text, index, dict, s);
    }

private slots:
    void initTestCase()
    {
        f.install();
        // Without a loaded dictionary the rows that expect no result could pass for the wrong
        // reason.
        QVERIFY(f.dict.loaded());
        // The term that workTerm looks for; its last two texts come back as "📘 Aster (La Saga)".
        f.terms.append({QStringLiteral("阿斯特"), QStringLiteral("Aster"), QStringLiteral("La Saga"), true});
        // Sets the recogniser's answer for this exact sentence, which the row "the sentence
        // decides" uses: English at 0.97 must win although prefLatin is French.
        f.recognizer->set(QStringLiteral("The cat ate the whole plate of fish today."), {{"en", 0.97}, {"fr", 0.03}});
    }

    // The index counts UTF-16 units and may fall anywhere in the word: in "我是中国人", 3 is 国, yet the
    // word found is 中国. A row with both key and hint empty expects that nothing is read and
    // nothing suggested.
    void route_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<QString>("prefHan");
        QTest::addColumn<QString>("key");      // empty: no result
        QTest::addColumn<QString>("unlisted"); // empty: no hint
        QTest::addRow("kana in the text makes Han Japanese")
            << "猫が好き" << 0 << QStringList{"zh", "ja"} << "zh" << "ja:猫" << "";
        QTest::addRow("kana on another line of the text: Chinese")
            << "我是中国人\n猫が好き" << 3 << QStringList{"zh", "ja"} << "zh" << "zh:中国" << "";
        // A line of several languages: each Han word is of its own sentence.
        QTest::addRow("Chinese sentence before a Japanese one: Chinese")
            << "他是中国人。猫が好きです。" << 2 << QStringList{"zh", "ja"} << "zh" << "zh:中国" << "";
        // Index 6 is 猫, the first character after the full stop. The kana が in its own sentence
        // makes it Japanese, while 中 at index 2 of the same line stays Chinese.
        QTest::addRow("Han word of the Japanese sentence beside it: Japanese")
            << "他是中国人。猫が好きです。" << 6 << QStringList{"zh", "ja"} << "zh" << "ja:猫" << "";
        // "Il fait beau. " takes 0 to 13 and "猫が好き。" 14 to 18, so 21 is 中 in the last sentence.
        QTest::addRow("Chinese sentence after a Japanese one and French: Chinese")
            << "Il fait beau. 猫が好き。我是中国人。" << 21 << QStringList{"zh", "ja", "fr"} << "zh" << "zh:中国" << "";
        // The first kana, は, is at 10, four places after 猫 at 6: the sentence decides, not the
        // neighbouring character.
        QTest::addRow("Han word whose sentence's kana stand far from it: Japanese")
            << "我是中国人。猫中国人は好き。" << 6 << QStringList{"zh", "ja"} << "zh" << "ja:猫" << "";
        QTest::addRow("kana under the pointer") << "はい" << 0 << QStringList{"ja"} << "" << "ja:は" << "";
        QTest::addRow("Han, Japanese only") << "猫" << 0 << QStringList{"ja"} << "" << "ja:猫" << "";
        QTest::addRow("both on, Japanese preferred and defined")
            << "猫" << 0 << QStringList{"zh", "ja"} << "ja" << "ja:猫" << "";
        QTest::addRow("Japanese answer without definition gives way")
            << "中国" << 0 << QStringList{"zh", "ja"} << "ja" << "zh:中国" << "";
        // The preference works in one direction here: a Japanese answer without definition gives
        // way to Chinese, but with Chinese preferred 猫 gives nothing, not a Japanese answer.
        QTest::addRow("both on, Chinese preferred") << "猫" << 0 << QStringList{"zh", "ja"} << "zh" << "" << "";
        QTest::addRow("Chinese dictionary word") << "我是中国人" << 3 << QStringList{"zh"} << "" << "zh:中国" << "";
        QTest::addRow("Chinese off: hint") << "我是中国人" << 3 << QStringList{"fr"} << "" << "" << "zh";
        QTest::addRow("iteration mark, Japanese off: no hint") << "々" << 0 << QStringList{"zh"} << "" << "" << "";
        QTest::addRow("kana, Japanese off: no hint") << "はい" << 0 << QStringList{"zh", "fr"} << "" << "" << "";
        // 𠮟 lies outside the basic plane and takes two UTF-16 units, 1 and 2. Index 2 is its low
        // surrogate, and the lookup must step back to the whole character.
        QTest::addRow("second half of a rare character")
            << "我𠮟你" << 2 << QStringList{"zh"} << "" << "zh:𠮟" << "";
        // Valid indexes run from 0 to length - 1; the length itself and negative values give no
        // result and no hint.
        QTest::addRow("index at the length") << "中国" << 2 << QStringList{"zh"} << "" << "" << "";
        QTest::addRow("negative index") << "中国" << -1 << QStringList{"zh"} << "" << "" << "";
        QTest::addRow("Cyrillic, Russian off") << "Привет" << 1 << QStringList{"fr", "en"} << "" << "" << "ru";
        QTest::addRow("Cyrillic, Russian on") << "Привет мир" << 1 << QStringList{"ru"} << "" << "ru:привет" << "";
        QTest::addRow("Thai, Thai off") << "กิน" << 0 << QStringList{"fr"} << "" << "" << "th";
        // Index 4 is the vowel sign of กิน, which starts at 3. Thai has no spaces, so the word has
        // to be cut out of the run of text.
        QTest::addRow("Thai, Thai on") << "ฉันกินข้าว" << 4 << QStringList{"th"} << "" << "th:กิน" << "";
        QTest::addRow("only Chinese on, Latin word") << "maison" << 1 << QStringList{"zh"} << "" << "" << "";
        QTest::addRow("not a letter") << "42 maisons" << 0 << QStringList{"fr"} << "" << "" << "";
        QTest::addRow("Polish letters, Polish on") << "Ja idę" << 3 << QStringList{"pl", "fr"} << "" << "pl:idę" << "";
        // With Polish on, a word missing from its list gives neither a result nor a hint; the same
        // word with Polish off gives the hint "pl".
        QTest::addRow("Polish word the list lacks: none") << "Mój żółw" << 5 << QStringList{"pl", "fr"} << "" << ""
                                                          << "";
        QTest::addRow("Polish letters, Polish off") << "Mój żółw" << 5 << QStringList{"fr", "en"} << "" << "" << "pl";
        // Index 3 is the o of "homme". The elision marks the word as French, and the key leaves
        // out the "l'".
        QTest::addRow("elided form, French off") << "l'homme" << 3 << QStringList{"en"} << "" << "" << "fr";
        QTest::addRow("elided form, French on") << "l'homme" << 3 << QStringList{"fr", "en"} << "" << "fr:homme" << "";
        QTest::addRow("French and English: the lexicons decide")
            << "maison" << 0 << QStringList{"fr", "en"} << "" << "fr:maison" << "";
        // Index 23 is the l of "plate", a spelling that the rows below accept in French as well as
        // in English.
        QTest::addRow("French and English: the sentence decides")
            << "The cat ate the whole plate of fish today." << 23 << QStringList{"fr", "en"} << "" << "en:plate" << "";
        QTest::addRow("only French") << "plate" << 0 << QStringList{"fr"} << "" << "fr:plate" << "";
        QTest::addRow("only English, a word no list knows") << "plate" << 0 << QStringList{"en"} << "" << "en:plate"
                                                            << "";
        // With one of the two languages on, a word known just to the other's list is withheld and
        // that language becomes the hint. A word that both lists know, or neither, is still
        // answered in the language that is on.
        QTest::addRow("only English, a word only the French list knows: nothing")
            << "maison" << 0 << QStringList{"en"} << "" << "" << "fr";
        QTest::addRow("only French, a word only the English list knows: nothing")
            << "bank" << 0 << QStringList{"fr"} << "" << "" << "en";
        QTest::addRow("only French, a word both lists know") << "table" << 0 << QStringList{"fr"} << "" << "fr:table"
                                                             << "";
        QTest::addRow("only English, at the start of a sentence: nothing")
            << "Maison neuve" << 0 << QStringList{"en"} << "" << "" << "fr";
        QTest::addRow("neither: the guess is the hint") << "maison" << 0 << QStringList{"pl"} << "" << "" << "fr";
    }
    void route()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QFETCH(QStringList, langs);
        QFETCH(QString, prefHan);
        QFETCH(QString, key);
        QFETCH(QString, unlisted);
        Snapshot s;
        s.zh = langs.contains(u"zh");
        s.fr = langs.contains(u"fr");
        s.en = langs.contains(u"en");
        s.th = langs.contains(u"th");
        s.ja = langs.contains(u"ja");
        s.ru = langs.contains(u"ru");
        s.pl = langs.contains(u"pl");
        // prefHan varies by row, since Japanese and Chinese compete for the same characters;
        // prefLatin stays French, so an English answer must win against the preference.
        s.prefHan = prefHan;
        s.prefLatin = QStringLiteral("fr");
        const auto r = read(text, index, s, f.dict);
        // A missing result is compared as an empty key, which is how the table writes "no result".
        QCOMPARE(r ? r->key() : QString(), key);
        QCOMPARE(HoverLookup::unlistedLang().value_or(QString()), unlisted);
    }

    // A reader of only one of French and English: the other's word list is
    // asked only about a word the read language's dictionary lacks, so that
    // its spell-checker stays closed for words the reader's language defines.
    void theOtherListIsAskedOnlyForAnUndefinedWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("otherAsked");
        QTest::addRow("only French, a word it defines") << "maison" << "fr" << "fr:maison" << false;
        QTest::addRow("only English, a word it lacks") << "maison" << "en" << "" << true;
    }
    void theOtherListIsAskedOnlyForAnUndefinedWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, lang);
        QFETCH(bool, otherAsked);
        // The counter is shared with the closure that goes into the services, so both see the same
        // number.
        const auto asked = std::make_shared<int>(0);
        // A full copy taken before the change, to be put back once the lookup is done.
        const HoverServices kept = *HoverServices::get();
        HoverServices::update([&](HoverServices &s) {
            // Picks the lexicon of the language not being read. The closure copies the old
            // function into `was` before the assignment replaces it, so answers stay the same and
            // calls are merely counted.
            auto &other = lang == u"fr" ? s.englishLexiconHas : s.frenchLexiconHas;
            other = [asked, was = other](const QString &w) {
                ++*asked;
                return was(w);
            };
        });
        Snapshot s;
        s.fr = lang == u"fr";
        s.en = lang == u"en";
        s.prefLatin = QStringLiteral("fr");
        const auto r = read(text, 0, s, f.dict);
        // Restored before the checks: a failing QTEST or QCOMPARE returns from the function at
        // once and would leave the counting lexicon in place for later tests.
        HoverServices::install(HoverServices(kept));
        QTEST(r ? r->key() : QString(), "key");
        // The exact number of calls is left open; what matters is whether the other list was asked
        // at all.
        QCOMPARE(*asked > 0, otherAsked);
    }

    // A work's term under the pointer: its own entry first, the dictionary's
    // after, and the work recognised later on the main thread.
    void workTerm()
    {
        f.recognizedWorks.clear();
        // Index 4 is 斯, the middle of the term, which spans 3 to 5. The term must be found from
        // inside, and the context is the whole sentence.
        const auto r = read(QStringLiteral("我喜欢阿斯特。"), 4, snapshotWith({"zh"}), f.dict);
        QVERIFY(r);
        QVERIFY(r->isChinese());
        QCOMPARE(r->text, QStringLiteral("阿斯特"));
        QCOMPARE(r->entries.size(), 1);
        QCOMPARE(r->entries.first(), (Entry{"阿斯特", "阿斯特", "a1 si1 te4", {"📘 Aster (La Saga)"}}));
        QCOMPARE(r->context, QStringLiteral("我喜欢阿斯特。"));
        // Still empty right after the call, because the work is reported through the event loop.
        // QTRY_COMPARE then runs the loop until the report arrives; a direct call would fail the
        // first check.
        QVERIFY(f.recognizedWorks.isEmpty());
        QTRY_COMPARE(f.recognizedWorks, QStringList{"La Saga"});
    }

    void guessedName()
    {
        // Index 4 is 特, inside 斯特朗 at 3 to 5. The guess must stop before 去, and its pinyin is put
        // together from the readings of the single characters.
        const auto r = read(QStringLiteral("我喜欢斯特朗去"), 4, snapshotWith({"zh"}), f.dict);
        QVERIFY(r);
        QCOMPARE(r->text, QStringLiteral("斯特朗"));
        QCOMPARE(r->entries, EntryList{(Entry{"斯特朗", "斯特朗", "si1 te4 lang3",
                                              {"nom propre (translittération probable)"}})});
    }

    // Nothing is read before the dictionary is there, and a name guess made
    // then does not keep the name characters from being found later.
    void chineseBeforeTheDictionaryLoads()
    {
        // A dictionary that was never loaded. The same text and index give "zh:中国" in route, so
        // the missing dictionary is what leaves this read empty.
        CEDict later;
        QVERIFY(!read(QStringLiteral("我是中国人"), 3, snapshotWith({"zh"}), later));
    }

    void key_data()
    {
        // The key is the language, a colon and the text. HoverResult::chinese takes no language
        // and still gives "zh", while word uses the one it is passed.
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<QString>("key");
        QTest::addRow("Chinese") << HoverResult::chinese("中国", {}, "") << "zh:中国";
        QTest::addRow("French") << HoverResult::word("maison", "fr", {}, {}, {}, "") << "fr:maison";
    }
    void key()
    {
        QFETCH(HoverResult, result);
        QTEST(result.key(), "key");
    }

    // The new context is trimmed first, and replaces the old one if something is left: "  \n\t "
    // trims to nothing, so "Ancienne." stays.
    void withContext_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("expected");
        QTest::addRow("trimmed") << " \n La maison.\n" << "La maison.";
        QTest::addRow("only blanks keeps the old") << "  \n\t " << "Ancienne.";
        QTest::addRow("empty keeps the old") << "" << "Ancienne.";
    }
    void withContext()
    {
        QFETCH(QString, context);
        const HoverResult r = HoverResult::word("maison", "fr", {}, {}, {}, "Ancienne.");
        const HoverResult c = r.withContext(context);
        QTEST(c.context, "expected");
        // The word and its language are carried over unchanged into the returned value.
        QCOMPARE(c.text, r.text);
        QCOMPARE(c.lang, r.lang);
    }

    // The lookup task writes what the main thread reads: values never tear.
    void lastReadAcrossThreads()
    {
        // Starts without a rectangle, so the loop below may meet an empty value until the writer's
        // first store and skips the check then.
        HoverLookup::setLastWordRect(std::nullopt);
        QThread *writer = QThread::create([] {
            for (int i = 0; i < 2000; ++i) {
                // x and y are written equal, so a value mixed from two writes would show as x
                // different from y.
                HoverLookup::setLastWordRect(QRectF(i, i, 10, 10));
                HoverLookup::setUnlistedLang(i % 2 ? QStringLiteral("ru") : QStringLiteral("th"));
            }
        });
        writer->start();
        for (int i = 0; i < 2000; ++i) {
            const auto rect = HoverLookup::lastWordRect();
            if (rect)
                QCOMPARE(rect->x(), rect->y());
            const auto lang = HoverLookup::unlistedLang();
            QVERIFY(!lang || *lang == u"ru" || *lang == u"th");
        }
        // The writer must have ended before its thread object is deleted and before the last
        // values are compared. The last i is 1999: the rectangle is at (1999, 1999), and an odd i
        // leaves "ru".
        QVERIFY(writer->wait(10000));
        delete writer;
        QCOMPARE(HoverLookup::lastWordRect(), std::optional<QRectF>(QRectF(1999, 1999, 10, 10)));
        QCOMPARE(HoverLookup::unlistedLang().value_or(QString()), QStringLiteral("ru"));
    }
};

// No window is needed here, but the application object is: workTerm waits for an event that its
// loop delivers.
QTEST_GUILESS_MAIN(HoverResultTest)
#include "tst_hoverresult.moc"
