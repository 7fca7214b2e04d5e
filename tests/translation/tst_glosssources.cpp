/*
 * Checks the pieces that produce a word's glosses without AI: cutting dictionary definitions into
 * short glosses, finding a word in its sentence, ranking Chinese words for an English query,
 * reading French pronouns from context, and mapping language codes. Nearly every test is a table
 * whose rows go through one call and are compared with the exact result, order included. The
 * candidate tests share one dictionary, loaded from a small fixture before the first test. The
 * wikiGlosses tests show which source wins when hints or word lists are given, and the last of
 * them needs the lists made by the build.
 */
#include "builtdata.h"
#include "cedict.h"
#include "glosscandidates.h"
#include "glosses.h"
#include "langs.h"
#include "pronounhint.h"
#include "wordranges.h"

#include <QFileInfo>
#include <QTest>

// Needed for the word column of wordBounds, where no value means that the two sentences yield no
// word.
Q_DECLARE_METATYPE(std::optional<QString>)

class GlossSourcesTest : public QObject
{
    Q_OBJECT

    CEDict dict;

private slots:
    // Loaded once, since both candidate tests read the same fixture. Their expected heads and
    // scores hold for this list, so a change to its entries can change the order.
    void initTestCase() { dict.load(QStringLiteral(ORLYN_TEST_DATA "/translation/cedict-gloss.txt"), QString()); }

    void splitGlosses_data()
    {
        QTest::addColumn<QString>("glosses");
        QTest::addColumn<QStringList>("pieces");
        QTest::addRow("remark dropped") << "to eat (food); to dine" << QStringList{"to eat", "to dine"};
        QTest::addRow("every separator") << "a,b，c；d、e/f" << QStringList{"a", "b", "c", "d", "e", "f"};
        // Commas inside a remark must not cut, or "huge) cat" would become a piece. Removing the
        // remark also leaves a single space between "big" and "cat", not two.
        QTest::addRow("separator inside a parenthesis does not cut")
            << "big (large, huge) cat" << QStringList{"big cat"};
        QTest::addRow("a remark full of commas")
            << "water (esp. cool, fresh water, e.g. drinking water); cold water"
            << QStringList{"water", "cold water"};
        // Brackets are matched by depth. Stopping at the first closing one would leave
        // "familiaris)" behind.
        QTest::addRow("nested brackets") << "dog (Canis (lupus) familiaris)" << QStringList{"dog"};
        // Full-width brackets hide their separators in the same way, and the enumeration comma
        // after them still cuts.
        QTest::addRow("full-width brackets") << "水（液体，冷的）、开水" << QStringList{"水", "开水"};
        // The reading in square brackets is removed like a remark, while the character before it
        // stays.
        QTest::addRow("square brackets") << "see 見[jian4], to look" << QStringList{"see 見", "to look"};
        // A closing bracket without an opening one is dropped and does not upset the depth: the
        // comma after it still cuts.
        QTest::addRow("a stray closing bracket") << "tea), coffee" << QStringList{"tea", "coffee"};
        // The piece ending in y has 25 letters and goes; the one ending in x has 24 and stays.
        QTest::addRow("25 characters or more dropped")
            << "short; abcdefghijklmnopqrstuvwxy; abcdefghijklmnopqrstuvwx"
            << QStringList{"short", "abcdefghijklmnopqrstuvwx"};
        // A piece that is empty, or becomes empty once its remark is removed, gives no entry in
        // the list.
        QTest::addRow("tabs trimmed, empty pieces gone") << "\tone\t;; (only a remark)" << QStringList{"one"};
    }
    void splitGlosses()
    {
        QFETCH(QString, glosses);
        QFETCH(QStringList, pieces);
        QCOMPARE(Glosses::splitGlosses(glosses), pieces);
    }

    // The gloss is what stands before the first semicolon, slash or opening parenthesis, with the
    // white space around it trimmed.
    void shortGloss_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<QString>("gloss");
        QTest::addRow("semicolon") << " to eat; to dine" << "to eat";
        QTest::addRow("slash") << "person/people" << "person";
        QTest::addRow("parenthesis") << "this (colloquial)" << "this";
        QTest::addRow("none") << "\tetc.\t" << "etc.";
    }
    void shortGloss()
    {
        QFETCH(QString, definition);
        QFETCH(QString, gloss);
        QCOMPARE(Glosses::shortGloss(definition), gloss);
    }

    // The word is recovered by comparing a full sentence with the same sentence lacking it, or
    // part of it. What differs is then widened to a whole word where the script separates words.
    void wordBounds_data()
    {
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("masked");
        QTest::addColumn<std::optional<QString>>("word");
        QTest::addRow("identical") << "I eat an apple." << "I eat an apple." << std::optional<QString>();
        QTest::addRow("whole word") << "I eat an apple." << "I  an apple." << std::optional<QString>("eat");
        // Only the "s" differs; widening to the letters beside it gives "cats".
        QTest::addRow("widened to the word") << "The cats sleep." << "The cat sleep."
                                             << std::optional<QString>("cats");
        // The difference is "n't". The apostrophe has to count as part of the word for the result
        // to be "don't" whole.
        QTest::addRow("apostrophe is part of a word") << "I don't know." << "I do know."
                                                      << std::optional<QString>("don't");
        // Chinese has no spaces, so widening would run on through the neighbouring characters and
        // return the whole clause.
        QTest::addRow("Chinese not widened") << "我吃苹果。" << "我苹果。" << std::optional<QString>("吃");
        // The difference is "!", which holds no letter to widen from, so there is no word.
        QTest::addRow("punctuation only") << "Yes!" << "Yes" << std::optional<QString>();
    }
    void wordBounds()
    {
        QFETCH(QString, full);
        QFETCH(QString, masked);
        QFETCH(std::optional<QString>, word);
        QCOMPARE(WordRanges::wordBounds(full, masked), word);
    }

    void rangeOfWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        // Offsets count QString units from 0.
        QTest::addColumn<int>("start"); // -1: not found
        QTest::addColumn<int>("length");
        QTest::addRow("any letter case") << "le" << "Le chat" << 0 << 2;
        QTest::addRow("not inside a longer word") << "le" << "lequel" << -1 << 0;
        // The match inside "lequel" is refused and the search goes on: six letters and a space put
        // the second one at 7.
        QTest::addRow("whole word after a longer one") << "le" << "lequel le" << 7 << 2;
        QTest::addRow("accented neighbour is a letter") << "e" << "été e" << 4 << 1;
        // The whole-word rule does not apply to Chinese, where a neighbouring character says
        // nothing about where a word ends.
        QTest::addRow("Chinese inside a longer word") << "人" << "他是大人。" << 3 << 1;
        QTest::addRow("Chinese is case-plain") << "人" << "他" << -1 << 0;
        QTest::addRow("plus signs literal") << "c++" << "I write C++ code" << 8 << 3;
        // A dot taken as a wildcard would match "axb" at 0 instead of the real "a.b" at 9.
        QTest::addRow("dot literal") << "a.b" << "axb then a.b" << 9 << 3;
        // In a regular expression \E ends a quoted stretch, so a word that contains it would break
        // out of simple \Q...\E quoting. This row and the next keep both marks literal.
        QTest::addRow("end-quote literal") << "x\\E" << "x\\E.*" << 0 << 3;
        QTest::addRow("quote pair does not open") << "\\Q(" << "a \\Q( b" << 2 << 3;
        // Kana follow the Chinese rule: the word is found at 2 with other kana on both sides.
        QTest::addRow("kana plain") << "ねこ" << "くろねこだ" << 2 << 2;
    }
    void rangeOfWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(int, start);
        QFETCH(int, length);
        const auto r = WordRanges::rangeOfWord(word, sentence);
        // Presence is checked before the offsets, so a row with -1 passes only when nothing is
        // found and its length is never compared.
        QCOMPARE(r.has_value(), start >= 0);
        if (r) {
            QCOMPARE(int(r->start), start);
            QCOMPARE(int(r->length), length);
        }
    }

    void glossCandidates_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("simplified");
        // Best first. The sums in the comment below come to 104, 92, 84, 64 and 44, so the 12
        // points taken from 大吃大喝 put it behind 吃饭 but still ahead of 进食.
        QTest::addColumn<QStringList>("heads");
        // 吃饭 100+4, 大吃大喝 100+4−12, 进食 80+4, 用餐 60+4, 食用 40+4.
        QTest::addRow("verb without to") << "eat" << 5 << true << QStringList{"吃饭", "大吃大喝", "进食", "用餐", "食用"};
        // The leading "to", the capital and the full stop do not change the match: these are the
        // first three heads of the row above, written in traditional characters.
        QTest::addRow("verb with to, traditional")
            << "To eat." << 3 << false << QStringList{"吃飯", "大吃大喝", "進食"};
        QTest::addRow("limit") << "eat" << 1 << true << QStringList{"吃饭"};
        QTest::addRow("no match") << "fly" << 3 << true << QStringList{};
        // Once its punctuation is gone the query is empty, and an empty query must match nothing
        // rather than every entry.
        QTest::addRow("punctuation only") << " ?! " << 3 << true << QStringList{};
        QTest::addRow("part of a later sense only") << "consume" << 3 << true << QStringList{"食用"};
    }
    void glossCandidates()
    {
        QFETCH(QString, query);
        QFETCH(int, limit);
        QFETCH(bool, simplified);
        QFETCH(QStringList, heads);
        QCOMPARE(GlossCandidates::glossCandidates(dict.tables(), query, limit, simplified), heads);
    }

    void glossCandidatesOffMain()
    {
        std::optional<QStringList> out;
        // The callback writes to a local without a lock, so it has to arrive on the thread that
        // waits below, while this function is still running.
        GlossCandidates::glossCandidatesOffMain(dict, QStringLiteral("eat"), 2, true, [&](QStringList l) { out = l; });
        QTRY_VERIFY_WITH_TIMEOUT(out.has_value(), 20000);
        // The ranking must be the same as in the direct call: the first two heads for "eat". The
        // parentheses keep the macro from taking the comma inside the braces as an argument
        // separator.
        QCOMPARE(*out, (QStringList{"吃饭", "大吃大喝"}));
    }

    void pronounHint_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QStringList>("english"); // empty: no hints
        QTest::addColumn<QStringList>("chinese");
        QTest::addRow("te") << "te" << "Je te vois." << QStringList{"you", "to you", "yourself"}
                            << QStringList{"你", "给你", "你自己"};
        // The elided form with a typographic apostrophe gets the same hints as "te".
        QTest::addRow("t with curly apostrophe") << "t\u2019" << "Je t\u2019aime."
                                                 << QStringList{"you", "to you", "yourself"}
                                                 << QStringList{"你", "给你", "你自己"};
        // The word alone does not decide. "le" is a pronoun before a verb or after an imperative's
        // hyphen, and an article before a noun, as in the two rows that follow.
        QTest::addRow("le as a pronoun") << "le" << "Je le vois." << QStringList{"it", "him"} << QStringList{"它", "他"};
        QTest::addRow("le after an imperative") << "le" << "Donne-le." << QStringList{"it", "him"}
                                                << QStringList{"它", "他"};
        QTest::addRow("le as an article") << "le" << "Le chat dort." << QStringList{} << QStringList{};
        QTest::addRow("leur as a pronoun") << "leur" << "Je leur parle." << QStringList{"to them", "them"}
                                           << QStringList{"给他们", "他们"};
        // Unlike the article "le", the possessive still gets a hint, but a different one from the
        // pronoun.
        QTest::addRow("leur as a possessive") << "leur" << "C'est leur maison." << QStringList{"their"}
                                              << QStringList{"他们的"};
        QTest::addRow("en as a pronoun") << "en" << "Il en veut." << QStringList{"some", "of it", "from there"}
                                         << QStringList{"一些", "它", "从那里"};
        // The same "en" after the subject, but followed by a country instead of a verb: a
        // preposition, so no hint.
        QTest::addRow("en as a preposition") << "en" << "Il est en France." << QStringList{} << QStringList{};
        QTest::addRow("not a pronoun") << "chat" << "Le chat dort." << QStringList{} << QStringList{};
    }
    void pronounHint()
    {
        QFETCH(QString, word);
        QFETCH(QString, context);
        QFETCH(QStringList, english);
        QFETCH(QStringList, chinese);
        const auto hints = PronounHint::frenchPronounHint(word, context);
        // An empty english column stands for "no hints". The pair holds the English list first and
        // the Chinese one second.
        QCOMPARE(hints.has_value(), !english.isEmpty());
        if (hints) {
            QCOMPARE(hints->first, english);
            QCOMPARE(hints->second, chinese);
        }
    }

    void wikiGlossesPronounHints_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("glosses");
        // The target picks the list: the English hints for "en", the Chinese ones for a Chinese
        // script, and none for other languages such as "ja".
        QTest::addRow("en") << "en" << QStringList{"it", "him", "it"};
        QTest::addRow("zh-Hant") << "zh-Hant" << QStringList{"它", "他"};
        QTest::addRow("ja") << "ja" << QStringList{};
    }
    // Pronoun hints come back unchanged, repeats and all.
    void wikiGlossesPronounHints()
    {
        QFETCH(QString, target);
        QFETCH(QStringList, glosses);
        const Glosses::PronounHints hints{{"it", "him", "it"}, {"它", "他"}};
        QCOMPARE(Glosses::wikiGlosses("le", "le", "fr", target, hints, std::nullopt), glosses);
    }

    void wikiGlossesChineseHint()
    {
        // The hint is split like a definition. "To Eat" repeats "to eat" in another letter case
        // and is dropped, then the list stops at three, so "y" falls off. Pronoun hints, by
        // contrast, keep their repeats.
        QCOMPARE(Glosses::wikiGlosses("吃", "吃", "zh-Hans", "en", std::nullopt, QStringLiteral("to eat; To Eat; dine; x; y")),
                 (QStringList{"to eat", "dine", "x"}));
        QCOMPARE(Glosses::wikiGlosses("吃", "吃", "zh-Hans", "en", std::nullopt, std::nullopt), QStringList{});
    }

    // The English glosses of a word read in a sentence, on the word lists
    // the build makes: a Polish headword that is also an inflected form
    // leads with its dictionary form's sense where the list marks its own
    // entry as led by a rare one, else with its own.
    void wikiGlossesOnBuiltLists_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("glosses");
        // The senses of the base "woda" lead here, and the form's own follow.
        QTest::addRow("pl wody, of water") << "wody" << "woda" << "pl"
                                           << QStringList{"water", "waters", "health resort"};
        QTest::addRow("pl dom, its own") << "dom" << "dom" << "pl" << QStringList{"house", "home"};
        QTest::addRow("pl pies, its own") << "pies" << "pies" << "pl" << QStringList{"dog", "hound"};
        QTest::addRow("pl woda, its own") << "woda" << "woda" << "pl" << QStringList{"water"};
        // The word differs from its base here too, yet its own senses come first: being an
        // inflected form is not enough to put the base ahead.
        QTest::addRow("pl obecnie, its own though a form of obecny")
            << "obecnie" << "obecny" << "pl" << QStringList{"nowadays", "now", "currently"};
        // Only Polish: a French word keeps its own senses before its tagger's stem's.
        QTest::addRow("fr vers, its own") << "vers" << "ver" << "fr" << QStringList{"at", "to", "toward"};
    }
    void wikiGlossesOnBuiltLists()
    {
        QFETCH(QString, word);
        QFETCH(QString, base);
        QFETCH(QString, lang);
        QFETCH(QStringList, glosses);
        // The list needed depends on the row's language, for example pl-dict.tsv.
        REQUIRE_BUILT_DATA(lang + QStringLiteral("-dict.tsv"));
        // No hint of either kind is passed, so the answer comes from the word lists alone.
        QCOMPARE(Glosses::wikiGlosses(word, base, lang, "en", std::nullopt, std::nullopt), glosses);
    }

    void langs_data()
    {
        QTest::addColumn<QString>("code");
        // The code itself comes first, then the other spellings accepted for it.
        QTest::addColumn<QStringList>("variants");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("name");
        QTest::addRow("fr") << "fr" << QStringList{"fr", "fr-FR", "fr-CA"} << "fr" << "FR" << "Français";
        QTest::addRow("th") << "th" << QStringList{"th"} << "th" << "ไทย" << "Thaï";
        QTest::addRow("zh-Hans") << "zh-Hans" << QStringList{"zh-Hans", "zh-CN", "zh"} << "zh" << "简" << "简体";
        // The server has its own code for traditional characters, "zt", while simplified ones go
        // by plain "zh".
        QTest::addRow("zh-Hant") << "zh-Hant" << QStringList{"zh-Hant", "zh-TW", "zh-Hant-TW"} << "zt" << "繁"
                                 << "繁體";
        // "zh" is listed as a variant of zh-Hans but is not a target itself: it has a server code,
        // yet no badge and no name.
        QTest::addRow("zh: not a key") << "zh" << QStringList{"zh"} << "zh" << "" << "";
        QTest::addRow("zh-CN: not a key") << "zh-CN" << QStringList{"zh-CN"} << "zh" << "" << "";
        // A code outside the table stands for itself, both as its only variant and as its server
        // code.
        QTest::addRow("unknown code alone") << "de" << QStringList{"de"} << "de" << "" << "";
    }
    void langs()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, variants);
        QFETCH(QString, server);
        QFETCH(QString, badge);
        QFETCH(QString, name);
        QCOMPARE(Langs::variants(code), variants);
        // An empty badge column marks a code that is not a target, so targets(), badge() and
        // name() must agree on it.
        QCOMPARE(Langs::targets(code).has_value(), !badge.isEmpty());
        QCOMPARE(Langs::serverCode(code), server);
        QCOMPARE(Langs::badge(code).value_or(QString()), badge);
        QCOMPARE(Langs::name(code).value_or(QString()), name);
        // Every spelling must lead to the same server code as its key. Were zh-TW to give "zh", a
        // reader of traditional characters would get simplified ones.
        for (const QString &v : Langs::variants(code))
            QCOMPARE(Langs::serverCode(v), server);
    }
};

QTEST_GUILESS_MAIN(GlossSourcesTest)
#include "tst_glosssources.moc"
