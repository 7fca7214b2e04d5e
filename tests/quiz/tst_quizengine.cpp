/*
 * Checks the quiz code from the bottom up: syllables, the tables of sounds and counts, glosses,
 * then whole questions by sound, by meaning and for conversions. Most tests share the dictionary
 * returned by dict(), make words with kept(), and hand them with a seeded QuizRandom to sources(),
 * whose result the engine reads. Each function ending in _data supplies rows to the test of the
 * same name, which Qt runs once per row. Tests that need other dictionary content load a CEDict of
 * their own. The settings in the platform object are shared between tests, so the conversion tests
 * clear their counter before they start.
 */
#include "pinyinsounds.h"
#include "quizengine.h"
#include "quizfixture.h"
#include "quizgloss.h"
#include "quizgrade.h"
#include "testplatform.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

using namespace QuizFixture;

// Question building over the small dictionary and kept words made in code,
// with a fixed seed.
class QuizEngineTest : public QObject
{
    Q_OBJECT
    TestPlatform platform;

private slots:
    // Qt runs this before the first test and skips the tests if it fails, so a dictionary that
    // didn't load shows up as one failure here. The platform is installed before dict() is called.
    void initTestCase()
    {
        platform.install();
        QVERIFY(dict().loaded());
    }

    // The lists are compared in order: changed initials come first, then the changed final. For
    // zhang, zh becomes ch and z, then ang becomes an. A syllable without an initial has just its
    // final to vary, so an gives ang alone.
    void confusableBases_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("zhang") << "zhang" << QStringList{"chang", "zang", "zhan"};
        QTest::addRow("lin") << "lin" << QStringList{"nin", "rin", "ling"};
        QTest::addRow("an: no initial") << "an" << QStringList{"ang"};
    }
    void confusableBases()
    {
        QFETCH(QString, base);
        QFETCH(QStringList, expected);
        QCOMPARE(PinyinSounds::confusableBases(base), expected);
    }

    // A two-letter initial is taken whole, so zhang splits as zh and ang, not z and hang. A
    // leading y counts as an initial, and a syllable that starts with a vowel gives an empty one.
    void splitInitial_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("final");
        QTest::addRow("zhang") << "zhang" << "zh" << "ang";
        QTest::addRow("an") << "an" << "" << "an";
        QTest::addRow("yuan") << "yuan" << "y" << "uan";
    }
    void splitInitial()
    {
        QFETCH(QString, base);
        QFETCH(QString, initial);
        QFETCH(QString, final);
        const auto [i, f] = PinyinSounds::splitInitial(base);
        QCOMPARE(i, initial);
        QCOMPARE(f, final);
    }

    // The exact counts belong to the small test dictionary: adding or removing words there changes
    // them. The 59 for 血 is also what wordSoundQuestionOptions relies on to keep 血生 out.
    void tablesCountEveryOccurrence()
    {
        const auto tables = QuizTables::of(dict());
        QVERIFY(tables);
        QCOMPARE(tables->count(QStringLiteral("血")), 59);
        QCOMPARE(tables->count(QStringLiteral("生")), 100);
        // 〇 lies outside the main block of Chinese characters in Unicode, so a count limited to
        // that block would miss it.
        QVERIFY(tables->count(QStringLiteral("〇")) > 0);
        // Built once per snapshot.
        QCOMPARE(QuizTables::of(dict()).get(), tables.get());
        // The most common first, within a syllable.
        const QStringList ma3 = tables->syllable(QStringLiteral("ma3"));
        QVERIFY(ma3.indexOf(QStringLiteral("吗")) < ma3.indexOf(QStringLiteral("码")));
        // A word whose reading begins with a capital is no hint.
        QVERIFY(!tables->hintList(QStringLiteral("北")).contains(QStringLiteral("北京")));
        // The character is passed in its simplified form both times, and the script argument alone
        // decides how the word is written: 学 gives 学生 or 學生.
        QCOMPARE(tables->hintWord(QStringLiteral("学"), QuizTables::HintScript::Simplified, QString(), dict()),
                 QStringLiteral("学生"));
        QCOMPARE(tables->hintWord(QStringLiteral("学"), QuizTables::HintScript::Traditional, QString(), dict()),
                 QStringLiteral("學生"));
    }

    // Definitions are read in lower case, ASCII or not.
    void glossRules_data()
    {
        QTest::addColumn<QString>("definition");
        QTest::addColumn<bool>("excluded");
        QTest::addColumn<bool>("reference");
        QTest::addRow("plain") << "to study" << false << false;
        QTest::addRow("excluded word inside") << "Vulgar SLANG term" << true << false;
        QTest::addRow("excluded word in capitals") << "(EROTIC) novel" << true << false;
        QTest::addRow("reference in capitals") << "Variant of 学" << false << true;
        // A reference is recognised by how the definition begins, whereas an excluded word counts
        // wherever it stands.
        QTest::addRow("reference only at the start") << "a variant of tea" << false << false;
        QTest::addRow("classifier") << "CL:个[ge4]" << false << true;
        // é is one character in a QString but two bytes in UTF-8, so these rows make the two
        // versions walk different lengths and still agree.
        QTest::addRow("non-ASCII, excluded") << "café (slang)" << true << false;
        QTest::addRow("non-ASCII, reference") << "SEE ALSO 學" << false << true;
        QTest::addRow("non-ASCII, neither") << "café au lait" << false << false;
        QTest::addRow("empty") << "" << false << false;
        QTest::addRow("excluded word alone") << "sex" << true << false;
        // Matching is by letters and not by whole words: unisex contains sex, so it is excluded.
        QTest::addRow("excluded word at the end") << "unisex" << true << false;
        // Both serene and sea begin with the first two letters of sex, so a match that stopped
        // early would wrongly exclude this row.
        QTest::addRow("excluded word's first letters only") << "a serene sea" << false << false;
    }
    void glossRules()
    {
        QFETCH(QString, definition);
        QFETCH(bool, excluded);
        QFETCH(bool, reference);
        QCOMPARE(QuizGloss::isExcluded(definition), excluded);
        QCOMPARE(QuizGloss::isReference(definition), reference);
        // The same read from the dictionary's UTF-8 bytes.
        const QByteArray utf8 = definition.toUtf8();
        // The byte versions must give the same answers as the QString ones on each row, so a rule
        // changed in one version alone fails here.
        QCOMPARE(QuizGloss::isExcludedUtf8(utf8), excluded);
        QCOMPARE(QuizGloss::isReferenceUtf8(utf8), reference);
    }

    // All rows are cut at 28 characters. The ellipsis comes on top of the limit: a text of 28
    // stays whole, while one of 29 keeps its first 28 and gains the mark.
    void shortGloss_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("short") << "to study" << "to study";
        QTest::addRow("cut at a semicolon") << "  to learn ; to study" << "to learn";
        QTest::addRow("cut at a slash") << "mother/mom" << "mother";
        QTest::addRow("28 characters") << "abcdefghijklmnopqrstuvwxyz12" << "abcdefghijklmnopqrstuvwxyz12";
        QTest::addRow("29 characters") << "abcdefghijklmnopqrstuvwxyz123" << "abcdefghijklmnopqrstuvwxyz12…";
        // The tab is trimmed before counting and the part after the semicolon goes. The first 28
        // characters then end exactly with "definition", and the blank in 29th place is dropped.
        QTest::addRow("long, blanks at the cut") << "\tan extremely long definition that goes on; x"
                                                 << "an extremely long definition…";
        // The limit counts characters, not bytes: the 28th is the c of cream. Counting bytes would
        // stop one character earlier, because é takes two.
        QTest::addRow("non-ASCII") << "café au lait with a little cream" << "café au lait with a little c…";
        QTest::addRow("non-ASCII after the cut") << "tea; café" << "tea";
        // A carriage return followed by a line feed counts as one character. The 26 letters, the 1
        // and that pair make 28, so the x is the 29th and is cut, and the pair stays before the
        // ellipsis.
        QTest::addRow("carriage return and line feed")
            << "abcdefghijklmnopqrstuvwxyz1\r\nx" << "abcdefghijklmnopqrstuvwxyz1\r\n…";
        // The non-breaking space takes two bytes in UTF-8, so the byte version has to recognise
        // the whole sequence at both ends, not just ASCII blanks.
        QTest::addRow("non-breaking space trimmed") << "\u00A0tea\u00A0" << "tea";
        QTest::addRow("empty") << "" << "";
    }
    void shortGloss()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(QuizGloss::shortGloss(text, 28), expected);
        QCOMPARE(QString::fromUtf8(QuizGloss::shortGlossUtf8(text.toUtf8(), 28)), expected);
    }

    // Every option but the right one is read otherwise than the character asked.
    void soundQuestionNeverOffersTheAskedReading()
    {
        const auto tables = QuizTables::of(dict());
        const SavedWord ma = kept(QStringLiteral("马"), QStringLiteral("zh"), QStringLiteral("horse"));
        // The options depend on the random draw, so thirty seeds are tried. The generator and the
        // avoid set are new each time, which keeps one round from narrowing the choices of the
        // next.
        for (quint32 seed = 1; seed <= 30; ++seed) {
            QuizRandom random(seed);
            QSet<QString> avoid;
            const auto q = QuizEngine::soundQuestion(ma, *tables, avoid, sources({ma}, random));
            QVERIFY(q);
            QCOMPARE(q->options.size(), 4);
            QCOMPARE(q->options.at(q->correct).text, QStringLiteral("马"));
            for (int i = 0; i < q->options.size(); ++i) {
                if (i == q->correct)
                    continue;
                // A character may have several entries, one per reading. All of them are checked,
                // since an option that can also be read ma3 would be a second right answer.
                for (const Entry &e : dict().lookup(q->options.at(i).text))
                    QVERIFY2(e.pinyin != u"ma3", qPrintable(q->options.at(i).text));
            }
            // The call adds the asked character to the set it is given, so a caller that passes
            // the same set on can keep it out of later questions.
            QVERIFY(avoid.contains(QStringLiteral("马")));
        }
    }

    // 学生: the words one tone away come first; 血生 (commonness 59) and the
    // homophone 学升 never appear, so the made-up 学成 completes the four.
    void wordSoundQuestionOptions()
    {
        const auto tables = QuizTables::of(dict());
        SavedWord w = kept(QStringLiteral("学生"), QStringLiteral("zh"), QStringLiteral("student"));
        for (quint32 seed = 1; seed <= 10; ++seed) {
            QuizRandom random(seed);
            QSet<QString> used;
            const auto q = QuizEngine::wordSoundQuestion(w, *tables, used, false, sources({w}, random));
            QVERIFY(q);
            // Compared as a set, because the place of each option depends on the seed while the
            // four words must not.
            QCOMPARE(texts(*q), (QSet<QString>{"学生", "学声", "雪生", "学成"}));
            QCOMPARE(q->options.at(q->correct).text, QStringLiteral("学生"));
            // The question carries the id of the kept word it was made from, unlike the demo
            // questions further down, which carry the id of neither kept word.
            QCOMPARE(q->wordID, w.id);
            QVERIFY(used.contains(QStringLiteral("学生")));
        }
    }

    // The first word of each pool is the one asked; the rest can serve as wrong options. A
    // question needs three of those beside the right answer.
    void meaningQuestionRefusals_data()
    {
        QTest::addColumn<QList<SavedWord>>("pool");
        QTest::addColumn<bool>("asked");
        // The filler words all share one meaning. The row that is asked shows that this doesn't
        // stop them from standing together as wrong options.
        const auto fr = [](const char *t) { return kept(QString::fromUtf8(t), "fr", QStringLiteral("sens")); };
        SavedWord maison = kept("maison", "fr", "house");
        // Wrong options must be as long as maison. Here chaise and jardin fit, but rivière has
        // seven letters and table five, so one option is lacking and no question is made.
        QTest::addRow("only two of six letters") << QList<SavedWord>{maison, fr("chaise"), fr("jardin"),
                                                                     fr("rivière"), fr("table")}
                                                 << false;
        QTest::addRow("three of six letters") << QList<SavedWord>{maison, fr("chaise"), fr("jardin"), fr("rideau")}
                                              << true;
        // This pool and the next have the same three fillers as the row that is asked, so the
        // refusal can come from the meaning alone.
        SavedWord see = kept("maison", "fr", "see house");
        QTest::addRow("a meaning that points elsewhere")
            << QList<SavedWord>{see, fr("chaise"), fr("jardin"), fr("rideau")} << false;
        // Showing this meaning as the prompt would give the answer away.
        SavedWord self = kept("maison", "fr", "la maison");
        QTest::addRow("a meaning holding the word")
            << QList<SavedWord>{self, fr("chaise"), fr("jardin"), fr("rideau")} << false;
    }
    void meaningQuestionRefusals()
    {
        QFETCH(QList<SavedWord>, pool);
        QFETCH(bool, asked);
        QuizRandom random(7);
        QSet<QString> used;
        const auto q = QuizEngine::meaningQuestion(pool.first(), *QuizTables::of(dict()), used, sources(pool, random));
        QCOMPARE(q.has_value(), asked);
        // A refusal must leave the set untouched, so that the word isn't marked as used by a
        // question nobody was asked.
        QCOMPARE(used.contains(QStringLiteral("maison")), asked);
    }

    // A kept character: a word of its sentence, then a look-alike, then a
    // character of another kept word, each with its label.
    void meaningDistractorSources()
    {
        SavedWord xue = kept("学", "zh", "to learn", QStringLiteral("我是学生。"));
        SavedWord dajia = kept("大家", "zh", "everyone");
        QuizRandom random(3);
        QuizSources src = sources({xue, dajia}, random);
        // Stands in for the real look-alike search. The third string must never become an option:
        // 学, 生 and 大 fill three places, and the checks below accept just 字 or 觉 for the fourth.
        src.lookAlikes = [](const QString &, int) { return QStringList{"字", "觉", "不在词典"}; };
        QSet<QString> used;
        const auto q = QuizEngine::meaningQuestion(xue, *QuizTables::of(dict()), used, src);
        QVERIFY(q);
        QHash<QString, QString> why;
        for (const QuizOption &o : q->options)
            why.insert(o.text, o.why);
        // The option is the single character 生, while its label names the whole word 学生 that it
        // was taken from in the sentence.
        QCOMPARE(why.value("生"), QStringLiteral("dans ta phrase 学生"));
        QCOMPARE(why.value("大"), QStringLiteral("dans tes mots : 大家"));
        // The hash is keyed by option text, so two equal options would merge and the count would
        // fall below four.
        QCOMPARE(why.count(), 4);
        // One look-alike only, since the sentence gave one already.
        const QStringList alike{why.contains("字") ? "字" : "觉"};
        QCOMPARE(why.value(alike.first()), QStringLiteral("se ressemble"));
        QCOMPARE(q->options.at(q->correct).text, QStringLiteral("学"));
        // The first two characters are checked, the tick and a blank; what follows them is left
        // open here.
        QCOMPARE(q->options.at(q->correct).why.left(2), QStringLiteral("✓ "));
        // The asked character is hidden in its sentence, or the context would show the answer. One
        // character is replaced by two wide low lines.
        QCOMPARE(q->context, QStringLiteral("我是＿＿生。"));
        QCOMPARE(q->prompt, QStringLiteral("to learn"));
    }

    // An English gloss kept for want of a translation is asked without its
    // "(en)" mark.
    void meaningPromptWithoutTheEnglishMark()
    {
        SavedWord xue = kept("学", "zh", "to study", QStringLiteral("我是学生。"));
        // The two glosses differ on purpose: "to learn" in the prompt proves that the translation
        // was read and not the text given to kept().
        xue.translations = {{"fr", "to learn (en)"}};
        SavedWord dajia = kept("大家", "zh", "everyone");
        QuizRandom random(3);
        QuizSources src = sources({xue, dajia}, random);
        src.lookAlikes = [](const QString &, int) { return QStringList{"字", "觉"}; };
        QSet<QString> used;
        const auto q = QuizEngine::meaningQuestion(xue, *QuizTables::of(dict()), used, src);
        QVERIFY(q);
        QCOMPARE(q->prompt, QStringLiteral("to learn"));
    }

    // The asked word is in traditional script, but the look-alike 觉 and the kept word 书家 are
    // simplified. Both must be converted, to 覺 and 書, or the script alone would point to the
    // answer. 生 is written the same in both.
    void traditionalWordGetsTraditionalOptions()
    {
        SavedWord xue = kept("學", "zh", "to learn", QStringLiteral("我是學生。"));
        SavedWord shujia = kept("书家", "zh", "made-up");
        QuizRandom random(5);
        QuizSources src = sources({xue, shujia}, random);
        src.lookAlikes = [](const QString &, int) { return QStringList{"觉"}; };
        QSet<QString> used;
        const auto q = QuizEngine::meaningQuestion(xue, *QuizTables::of(dict()), used, src);
        QVERIFY(q);
        QCOMPARE(texts(*q), (QSet<QString>{"學", "生", "覺", "書"}));
    }

    void pickWordsSpacedRepetition()
    {
        QList<SavedWord> words;
        // Read once, so that all the due times share one origin. They lie whole hours apart, so
        // the moments the test itself takes don't change which words are due.
        const double now = RefDate::now();
        // 50 due words, due 1 to 50 hours ago, in shuffled store order; 45
        // not yet due.
        QList<int> hours;
        for (int i = 1; i <= 50; ++i)
            hours << i;
        QuizRandom order(11);
        order.shuffle(hours);
        for (int h : hours) {
            SavedWord w = kept(QStringLiteral("due%1").arg(h), "fr", "x");
            w.reviewDue = now - h * 3600.0;
            words << w;
        }
        // Added from the latest to the soonest, the reverse of the order expected below, so the
        // result can't come from store order.
        for (int i = 45; i >= 1; --i) {
            SavedWord w = kept(QStringLiteral("later%1").arg(i), "fr", "x");
            w.reviewDue = now + i * 3600.0;
            words << w;
        }
        QuizRandom random(1);
        QuizSources src = sources(words, random);
        const QList<SavedWord> picked = QuizEngine::pickWords(words, 0, src);
        QCOMPARE(picked.size(), 80);
        QSet<QString> first;
        for (const SavedWord &w : picked.mid(0, 40))
            first.insert(w.word);
        QSet<QString> earliest;
        // Of the 50 due words, the 40 waiting longest are taken: those due 11 to 50 hours ago. The
        // ten most recent, due1 to due10, are left out.
        for (int h = 11; h <= 50; ++h)
            earliest.insert(QStringLiteral("due%1").arg(h));
        // Which words make up the first forty is fixed, but not their order, so they are compared
        // as a set.
        QCOMPARE(first, earliest);
        // The second forty do have a fixed order, soonest first: later1 to later40. The five due
        // last fall off.
        for (int i = 0; i < 40; ++i)
            QCOMPARE(picked.at(40 + i).word, QStringLiteral("later%1").arg(i + 1));

        // Any other pick value picks the same way.
        QuizRandom again(1);
        // A new generator with the same seed is needed because the first has already been drawn
        // from, and the two lists are compared in order below.
        QuizSources src7 = sources(words, again);
        const QList<SavedWord> seven = QuizEngine::pickWords(words, 7, src7);
        QCOMPARE(seven, picked);
    }

    void pickWordsOftenKept()
    {
        // A missing step stands for a word that hasn't started to be learned. It ranks as less
        // known than step 4, which decides between the two words kept twice.
        const auto word = [](const QString &text, qint64 hits, std::optional<qint64> step) {
            SavedWord w = kept(text, "fr", "x");
            w.hits = hits;
            w.reviewStep = step;
            return w;
        };
        // Forty words fit: the one kept five times, 38 kept three times, and
        // of the two kept twice the less known; the one kept once falls off.
        QList<SavedWord> words{word("once", 1, std::nullopt), word("twiceSolid", 2, 4), word("twiceNew", 2, std::nullopt),
                               word("five", 5, std::nullopt)};
        for (int i = 0; i < 38; ++i)
            words << word(QStringLiteral("thrice%1").arg(i), 3, std::nullopt);
        QuizRandom random(2);
        // The candidates come from the first argument; the sources themselves are given no words
        // here.
        const QList<SavedWord> picked = QuizEngine::pickWords(words, 1, sources({}, random));
        QCOMPARE(picked.size(), 40);
        QSet<QString> names;
        for (const SavedWord &w : picked)
            names.insert(w.word);
        QVERIFY(names.contains("five"));
        QVERIFY(names.contains("twiceNew"));
        QVERIFY(!names.contains("twiceSolid"));
        QVERIFY(!names.contains("once"));
    }

    // The first argument of questions() chooses the kind of quiz: 1 is by sound, 3 is conversions.
    // The second limits the words by id.
    void questionsEligibility()
    {
        SavedWord a = kept("大家", "zh", "everyone");
        SavedWord b = kept("你好", "zh", "hello");
        SavedWord c = kept("天天", "zh", "every day");
        SavedWord d = kept("人家", "zh", "household");
        SavedWord useless = kept("好人", "zh", "good person");
        useless.archived = QStringLiteral("useless");
        const QList<SavedWord> words{a, b, c, d, useless};
        QuizRandom random(4);
        const QuizSources src = sources(words, random);
        const QList<QuizQuestion> all = QuizEngine::questions(2, std::nullopt, 0, 10, src);
        // Ten questions are allowed but four words qualify, so four come back: the limit is a
        // ceiling, and no word is asked twice to fill it.
        QCOMPARE(all.size(), 4);
        for (const QuizQuestion &q : all)
            QVERIFY(q.wordID != useless.id);
        // An empty list of ids means no words at all, while nullopt means no restriction. Treating
        // the two alike would turn an empty selection into a quiz on everything.
        QVERIFY(QuizEngine::questions(2, QList<QUuid>{}, 0, 10, src).isEmpty());
        QCOMPARE(QuizEngine::questions(2, QList<QUuid>{a.id}, 0, 10, src).size(), 1);
        // By sound only words met in the meaning quiz or already learning.
        QVERIFY(QuizEngine::questions(1, std::nullopt, 0, 10, src).isEmpty());
    }

    // Kept words with no near-sounding word in the dictionary the build
    // makes: the demo asks the two-character words they are made of, and
    // grades none of them.
    void demoAsksThePartsOfLongKeptWords()
    {
        CEDict built;
        // The macro must expand to a string literal, since the compiler joins it to the file name
        // that follows.
        built.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(built.loaded());
        const QList<SavedWord> words{kept("图书馆", "zh", "library"), kept("北京大学", "zh", "Peking University")};
        QuizRandom random(3);
        QuizSources src = sources(words, random);
        // Replaces the small test dictionary. The sources point at a local object, so it has to
        // outlive the questions made from them.
        src.dict = &built;
        QSet<QString> asked;
        for (const QuizQuestion &q : QuizEngine::questions(QuizEngine::Demo, std::nullopt, 0, 5, src)) {
            asked.insert(q.prompt);
            QVERIFY(q.wordID != words.at(0).id && q.wordID != words.at(1).id);
        }
        QVERIFY(asked.contains(QStringLiteral("图书")));
        // 北京大学 splits into two known words and the draw may ask either, so one of them is enough.
        QVERIFY(asked.contains(QStringLiteral("北京")) || asked.contains(QStringLiteral("大学")));
    }

    // A character's tile in the dictionary the build makes: its first
    // everyday meaning, not a book title, an old variant or a surname that
    // the dictionary lists first; a word that is only a name keeps it.
    void aCharacterTileShowsItsEverydayMeaning_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("shown");
        QTest::addRow("书, after the book's title") << "书" << "book";
        QTest::addRow("和, after an old variant") << "和" << "(joining two nouns) and";
        QTest::addRow("法, after a variant and France") << "法" << "law";
        QTest::addRow("王, after the surname") << "王" << "king or monarch";
        QTest::addRow("水, after the surname") << "水" << "water";
        QTest::addRow("人, one entry") << "人" << "person";
        // The reading the bubble lists first, by how common the character
        // table counts it.
        QTest::addRow("长, the bubble's first reading") << "长" << "chief";
        QTest::addRow("日, a bound form") << "日" << "sun";
        // The 28-character limit holds here as well: "Beijing municipality, capita" is exactly 28
        // long, then comes the ellipsis.
        QTest::addRow("北京, only a name") << "北京" << "Beijing municipality, capita…";
    }
    void aCharacterTileShowsItsEverydayMeaning()
    {
        QFETCH(QString, word);
        QFETCH(QString, shown);
        // Kept between rows: the first row loads the files and the later ones find the dictionary
        // loaded, which saves reading them again for each word.
        static CEDict built;
        if (!built.loaded())
            built.load(QStringLiteral(ORLYN_BUILT_DATA "/cedict.txt"), QStringLiteral(ORLYN_BUILT_DATA "/unihan.tsv"));
        QVERIFY(built.loaded());
        QCOMPARE(QuizGloss::cleanGloss(word, built), shown);
    }

    // Either number is enough by itself, provided it is at least one. Zero counts the same as no
    // value.
    void readyForSound_data()
    {
        QTest::addColumn<std::optional<qint64>>("meaningOK");
        QTest::addColumn<std::optional<qint64>>("step");
        QTest::addColumn<bool>("ready");
        QTest::addRow("new") << std::optional<qint64>() << std::optional<qint64>() << false;
        QTest::addRow("meaning zero, step zero") << std::optional<qint64>(0) << std::optional<qint64>(0) << false;
        QTest::addRow("met once") << std::optional<qint64>(1) << std::optional<qint64>() << true;
        QTest::addRow("learning") << std::optional<qint64>() << std::optional<qint64>(1) << true;
    }
    void readyForSound()
    {
        QFETCH(std::optional<qint64>, meaningOK);
        QFETCH(std::optional<qint64>, step);
        QFETCH(bool, ready);
        SavedWord w = kept("学生", "zh", "student");
        w.meaningOK = meaningOK;
        w.reviewStep = step;
        QCOMPARE(QuizEngine::readyForSound(w), ready);
    }

    void conversionsMoneyAndUnits()
    {
        // The amounts asked depend on how often each unit was seen, and that count is kept in the
        // shared settings, so it is cleared to start from a known state.
        platform.defaults->remove(QStringLiteral("conv.seen"));
        auto money = std::make_shared<FakeMoney>();
        // The rate is the number of dollars for one euro, so dollars are divided by it: 10 美元
        // would be 8 euros.
        money->rates.insert(QStringLiteral("USD"), 1.25);
        for (quint32 seed = 1; seed <= 5; ++seed) {
            QuizRandom random(seed);
            QuizSources src = sources({}, random);
            src.money = money;
            src.defaults = platform.defaults.get();
            const QList<QuizQuestion> qs = QuizEngine::conversionQuestions(30, src);
            // Thirty questions were requested, but each item is asked at most once. A currency
            // without a rate gives none, which leaves the dollar alone among the currencies.
            QCOMPARE(qs.size(), 9); // 美元 and the eight Chinese units
            for (const QuizQuestion &q : qs) {
                // 欧元 is the euro, the currency the amounts are converted into, so asking for it
                // would be asking for the same amount.
                QVERIFY(!q.prompt.contains(QStringLiteral("欧元")));
                // texts() gives a set, so a size of four also proves that no two options read the
                // same.
                QCOMPARE(texts(q).size(), 4);
                for (int i = 0; i < 4; ++i) {
                    // Wrong options carry a single blank as their reason, not an empty text, and
                    // the right one alone has something to speak.
                    QCOMPARE(q.options.at(i).why, i == q.correct ? QStringLiteral("✓") : QStringLiteral(" "));
                    QCOMPARE(q.options.at(i).speak.isEmpty(), i != q.correct);
                }
                if (q.prompt.endsWith(QStringLiteral("美元"))) {
                    QCOMPARE(q.context, QStringLiteral("dans ta monnaie"));
                    // The prompt is the amount, a blank and the unit. The expected answer goes
                    // through the same format() as the option, so rounding and currency signs
                    // can't make them differ.
                    const double amount = q.prompt.section(u' ', 0, 0).toDouble();
                    QCOMPARE(q.options.at(q.correct).text, money->format("EUR", amount / 1.25));
                }
            }
        }
    }

    void conversionsCountWhatWasSeen()
    {
        platform.defaults->remove(QStringLiteral("conv.seen"));
        auto money = std::make_shared<FakeMoney>();
        money->home = QStringLiteral("CHF"); // no rate: units only
        QStringList jin;
        for (quint32 seed = 1; seed <= 3; ++seed) {
            QuizRandom random(seed);
            QuizSources src = sources({}, random);
            src.money = money;
            src.defaults = platform.defaults.get();
            // Building the items itself counts each unit as seen, so after the call with seed 3
            // the count for 斤 is 3.
            const QList<QuizEngine::ConvItem> units = QuizEngine::unitItems(src);
            for (const auto &u : units)
                if (u.label.endsWith(QStringLiteral(" 斤")))
                    jin << u.label;
            QCOMPARE(platform.defaults->object("conv.seen").toMap().value("斤").toLongLong(), qint64(seed));
            QVERIFY(QuizEngine::moneyItems(src).isEmpty());
        }
        // The first two sightings have fixed amounts, 1 and then 10. From the third on the amount
        // is drawn, so any of the three is accepted.
        QCOMPARE(jin.mid(0, 2), (QStringList{"1 斤", "10 斤"}));
        QVERIFY(QStringList({"1 斤", "10 斤", "100 斤"}).contains(jin.at(2)));
        QuizRandom random(9);
        QuizSources src = sources({}, random);
        src.money = money;
        src.defaults = platform.defaults.get();
        for (const QuizQuestion &q : QuizEngine::questions(3, std::nullopt, 0, 10, src))
            QVERIFY2(q.context.startsWith(QStringLiteral("en ")), qPrintable(q.context));
        // One money object served all the sources above, so this is the total for the whole test:
        // repeated building must not refresh the rates each time.
        QCOMPARE(money->refreshes, 1);
    }

    // Below an hour the wait is rounded to minutes: 29 s gives 0, 30 s gives 1, and 3,599 s gives
    // 60. From 3,600 s on it is rounded to days but never below one, so an hour shows "1 j". A day
    // and a half, 129,600 s, rounds up to 2.
    void waitText_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::addRow("29 s") << 29.0 << "0 min";
        QTest::addRow("30 s") << 30.0 << "1 min";
        QTest::addRow("600 s") << 600.0 << "10 min";
        QTest::addRow("3,599 s") << 3599.0 << "60 min";
        QTest::addRow("3,600 s") << 3600.0 << "1 j";
        QTest::addRow("43,200 s") << 43200.0 << "1 j";
        QTest::addRow("129,600 s") << 129600.0 << "2 j";
    }
    void waitText()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(QuizGrade::waitText(seconds), text);
    }

    // The glosses the tiles show read as the bubble shows them, without the
    // dictionary's notes, and are cut only once those are gone: a
    // character's gloss, the kept word's first meaning and the sound words'
    // meanings of the tables, each from a dictionary holding `definitions`.
    void glossesShowNoDictionaryNotes_data()
    {
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("definitions");
        QTest::addColumn<QString>("shown");
        QTest::addRow("traditional|simplified[reading]") << "書本 书本 [shu1 ben3]"
                                                          << "/abbr. for 書經|书经[Shu1 jing1]/" << "abbr. for 书经";
        QTest::addRow("a classifier list first") << "個人 个人 [ge4 ren2]" << "/CL:個|个[ge4],位[wei4]/individual/"
                                                  << "individual";
        QTest::addRow("a classifier after a semicolon") << "草帽 草帽 [cao3 mao4]" << "/straw hat; CL:頂|顶[ding3]/"
                                                         << "straw hat";
        QTest::addRow("a pair without reading") << "兄長 兄长 [xiong1 zhang3]" << "/elder brother of 臺灣|台湾/"
                                                 << "elder brother of 台湾";
        // The clean text has 26 characters and needs no cut. Cutting the raw text at 28 would have
        // stopped inside the bracketed reading, leaving half a note on the tile.
        QTest::addRow("a long name cut after its notes")
            << "國名 国名 [guo2 ming2]"
            << "/short for 中華人民共和國|中华人民共和国[Zhong1 hua2 Ren2 min2 Gong4 he2 guo2] and more/"
            << "short for 中华人民共和国 and more";
        // Without the reading the text is still too long. "a great body of salt water " takes 27
        // places, so 大 is the 28th and the ellipsis follows it.
        QTest::addRow("too long once clean") << "大海 大海 [da4 hai3]"
                                             << "/a great body of salt water 大海[da4 hai3] round the lands/"
                                             << "a great body of salt water 大…";
        QTest::addRow("bound form") << "海洋 海洋 [hai3 yang2]" << "/(bound form) ocean/" << "ocean";
        QTest::addRow("Taiwan pronunciation") << "做事 做事 [zuo4 shi4]" << "/to do Taiwan pr. [zuo4 shi4]/" << "to do";
        QTest::addRow("no notes") << "本來 本来 [ben3 lai2]" << "/root; origin/" << "root";
        // The part before the semicolon is empty, so the next part that holds text is shown.
        QTest::addRow("a semicolon first") << "走路 走路 [zou3 lu4]" << "/; to walk/" << "to walk";
        QTest::addRow("two blanks") << "走開 走开 [zou3 kai1]" << "/to  go away/" << "to go away";
    }
    void glossesShowNoDictionaryNotes()
    {
        QFETCH(QString, headword);
        QFETCH(QString, definitions);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        // The directory and its file are deleted when this object goes out of scope, so each row
        // starts with a fresh dictionary.
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("cedict.txt"));
        {
            // The inner block closes the file, which writes out its buffer, before the dictionary
            // reads it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write((headword + u' ' + definitions + u'\n').toUtf8());
        }
        CEDict dict;
        dict.load(path, QString());
        QVERIFY(dict.loaded());
        // The headword is written traditional, simplified, reading. The second field is the
        // simplified form: 书本 from "書本 书本 [shu1 ben3]".
        const QString word = headword.section(u' ', 1, 1);
        const EntryList entries = dict.lookup(word);
        QCOMPARE(entries.size(), 1);

        // A character's tile.
        QCOMPARE(QuizGloss::cleanGloss(word, dict), shown);
        // The kept word's own tile: its first definition that is a meaning.
        QString first;
        // The null test keeps the first match and ignores later ones. In the row that starts with
        // a classifier list, that list is a reference and is passed over, leaving "individual".
        for (const QString &d : entries.first().defs)
            if (first.isNull() && !QuizGloss::isReference(d))
                first = d;
        QCOMPARE(QuizGloss::senseGloss(first, 28), shown);
        // The tiles of the words that sound almost the same.
        const auto tables = QuizTables::of(dict);
        QVERIFY(tables);
        QString meaning;
        // Words are fetched by length, so a row added to the data needs a headword of two
        // characters to be found here. If it isn't found, the meaning stays null and the
        // comparison below fails.
        for (const SoundWord &w : tables->soundWords(2))
            if (tables->simp(w) == word)
                meaning = tables->meaning(w);
        QCOMPARE(meaning, shown);
    }
};

// Starts the tests with a core application and no window system. The moc file is included after it
// because a class with Q_OBJECT declared in a source file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(QuizEngineTest)
#include "tst_quizengine.moc"
