/*
 * Checks how raw dictionary glosses are turned into short text for display, and how a word is
 * traced to its base form. Single glosses are cleaned first, and whole entry lists are then
 * merged, ordered and cut to a limit by rules that build on that cleaning. Bracket stripping and
 * the stable sort by count are tested on their own. The base form tests install callbacks that
 * record when they are asked, which makes the order of the sources visible. Those callbacks are
 * shared state, so they are removed again after each test.
 */
#include "baseform.h"
#include "cedictclean.h"

#include <QTest>

namespace {

// The headwords are the same placeholder in both scripts, since the expected results hold only a
// reading and glosses.
Entry entry(const QString &pinyin, const QStringList &defs)
{
    return Entry{QStringLiteral("字"), QStringLiteral("字"), pinyin, defs};
}

} // namespace

class CEDictCleanTest : public QObject
{
    Q_OBJECT

private slots:
    // This runs even when a check has failed and left its test early. The callbacks in
    // baseFormSources() refer to a local list by reference, so they must not stay installed after
    // that function ends.
    void cleanup() { BaseFormSources::install({}); }

    void cleanGloss_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("clean");
        QTest::addRow("classifier note") << "CL:個|个[ge4]" << "";
        // Two rules meet here: the reading in square brackets goes, and of the pair 鐘|钟 only the
        // simplified side stays.
        QTest::addRow("reading in brackets") << "see 鐘|钟[zhong1]" << "see 钟";
        QTest::addRow("traditional|simplified keeps simplified") << "abbr. for 臺灣|台湾" << "abbr. for 台湾";
        QTest::addRow("bound form") << "(bound form) sea" << "sea";
        // The note is removed only as far as the semicolon, which stays behind. Separators are
        // trimmed at the ends alone, so "; ;" in the middle remains.
        QTest::addRow("Taiwan pronunciation up to the semicolon")
            << "to do; Taiwan pr. [zuo4]; to make" << "to do; ; to make";
        // Each pair of blanks is replaced once, without starting over: three blanks are one pair
        // plus one, which makes two.
        QTest::addRow("two blanks once, three become two") << "a  b   c" << "a b  c";
        QTest::addRow("ends trimmed of blanks, semicolons, commas") << " ;, good ,; " << "good";
        QTest::addRow("ordinary") << "hello" << "hello";
        QTest::addRow("classifier note inside a gloss")
            << "river (CL:條|条[tiao2],道[dao4])" << "river";
        QTest::addRow("classifier note amid a gloss")
            << "light; ray (CL:道[dao4]) of hope" << "light; ray of hope";
        // The round brackets go together with the note they hold, while "(joining two nouns)" is
        // ordinary text and stays.
        QTest::addRow("Taiwan pronunciation in brackets")
            << "(joining two nouns) and; with (Taiwan pr. [han4])" << "(joining two nouns) and; with";
    }

    // What the bubble shows of a gloss: classifiers as "cl. …", no markup.
    void shownGloss_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<QString>("shown");
        // cleanGloss() turns such a gloss into nothing, whereas here the classifiers are kept: the
        // readings go, the pair 個|个 gives its simplified side, and " / " joins the two.
        QTest::addRow("two classifiers with readings and a pair") << "CL:家[jia1],個|个[ge4]" << "cl. 家 / 个";
        QTest::addRow("one classifier") << "CL:本[ben3]" << "cl. 本";
        QTest::addRow("three: two shown") << "CL:本[ben3],冊|册[ce4],部[bu4]" << "cl. 本 / 册";
        // With the reading removed no character is left to name, so the result is empty and not a
        // bare "cl. ".
        QTest::addRow("no classifier named") << "CL:[ben3]" << "";
        QTest::addRow("a reference") << "see 鐘|钟[zhong1]" << "see 钟";
        QTest::addRow("ordinary") << "library" << "library";
        QTest::addRow("classifier note inside") << "apartment building (CL:套[tao4])" << "apartment building";
    }
    void shownGloss()
    {
        QFETCH(QString, gloss);
        QFETCH(QString, shown);
        QCOMPARE(CEDictClean::shownGloss(gloss), shown);
    }

    void cleanGloss()
    {
        QFETCH(QString, gloss);
        QFETCH(QString, clean);
        QCOMPARE(CEDictClean::cleanGloss(gloss), clean);
    }

    void cleanDefinitions_data()
    {
        QTest::addColumn<EntryList>("entries");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<CleanEntry>>("expected");

        // Readings that differ only in capitals are merged under the small-letter one. The meaning
        // "plum" goes before the surname, although the surname's entry came first.
        QTest::addRow("proper name and common word share a reading")
            << EntryList{entry("Li3", {"surname Li"}), entry("li3", {"plum"})} << 6
            << QList<CleanEntry>{{"li3", {"plum", "surname Li"}}};
        // Two pointers and no meaning drop the reading altogether, while a single pointer is kept,
        // as the next row shows.
        QTest::addRow("only variants: left out")
            << EntryList{entry("yi3", {"variant of 乙", "old variant of 一"})} << 6 << QList<CleanEntry>{};
        QTest::addRow("single variant stays, after readings with meaning")
            << EntryList{entry("zhi1", {"variant of 之"}), entry("zhi4", {"to go"})} << 6
            << QList<CleanEntry>{{"zhi4", {"to go"}}, {"zhi1", {"variant of 之"}}};
        // The first spelling wins: "good" is dropped because "Good" is already there.
        QTest::addRow("glosses differing in capitals given once")
            << EntryList{entry("hao3", {"Good", "good", "fine"})} << 6 << QList<CleanEntry>{{"hao3", {"Good", "fine"}}};
        // The reference is put behind the real meanings before the limit is applied. Cutting first
        // would have given "see 大夫" one of the six places.
        QTest::addRow("limit keeps the first glosses, main first")
            << EntryList{entry("da4", {"see 大夫", "a", "b", "c", "d", "e", "f", "g", "h"})} << 6
            << QList<CleanEntry>{{"da4", {"a", "b", "c", "d", "e", "f"}}};
        // The limit empties the glosses but keeps the reading. That differs from the next row,
        // where a reading is left out because cleaning leaves no gloss at all.
        QTest::addRow("limit 0") << EntryList{entry("da4", {"big"})} << 0 << QList<CleanEntry>{{"da4", {}}};
        QTest::addRow("empty cleaned glosses dropped; reading without glosses left out")
            << EntryList{entry("ge4", {"CL:個|个[ge4]"}), entry("ge3", {"piece"})} << 6
            << QList<CleanEntry>{{"ge3", {"piece"}}};
        QTest::addRow("variant removed when others remain")
            << EntryList{entry("qi2", {"variant of 其", "his; her"})} << 6 << QList<CleanEntry>{{"qi2", {"his; her"}}};
        // liao4 has nothing but one variant, so it moves from first to last place. liao3 has a
        // meaning, so it stays in order and loses its variant.
        QTest::addRow("today's wordings of a variant, after readings with meaning")
            << EntryList{entry("liao4", {"unofficial variant of 瞭[liao4]"}), entry("le5", {"(completed action marker)"}),
                         entry("liao3", {"to finish", "archaic variant of 瞭"})}
            << 6
            << QList<CleanEntry>{{"le5", {"(completed action marker)"}}, {"liao3", {"to finish"}},
                                 {"liao4", {"unofficial variant of 瞭"}}};
        QTest::addRow("only variants in other wordings: left out")
            << EntryList{entry("er5", {"erhua variant of 那", "less common variant of 那"})} << 6
            << QList<CleanEntry>{};
    }

    void cleanDefinitions()
    {
        QFETCH(EntryList, entries);
        QFETCH(int, limit);
        QFETCH(QList<CleanEntry>, expected);
        const QList<CleanEntry> got = CEDictClean::cleanDefinitions(entries, limit);
        // A failed comparison leaves the function here, so the loop never indexes past the end of
        // the shorter list.
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i].pinyin, expected[i].pinyin);
            QCOMPARE(got[i].defs, expected[i].defs);
        }
    }

    void stripBrackets_data()
    {
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QString>("stripped");
        // Everything from the unclosed bracket on is cut off, together with the blank before it.
        QTest::addRow("unclosed parenthesis at the end") << "maison (de campagne" << "maison";
        QTest::addRow("closed parentheses kept") << "maison (de campagne)" << "maison (de campagne)";
        QTest::addRow("square brackets go") << "chat [zool.] noir" << "chat noir";
        QTest::addRow("lenticular brackets go") << "【书】livre" << "livre";
        QTest::addRow("unclosed full-width") << "房子（农村" << "房子";
        // The first opening bracket is closed, which settles the matter: the unclosed « further on
        // is not looked at, and the text stays whole.
        QTest::addRow("only the first opening bracket counts") << "a (b) c «d" << "a (b) c «d";
        QTest::addRow("edges trimmed") << " - livre ; " << "livre";
        QTest::addRow("blank runs") << "un   deux" << "un deux";
    }

    void stripBrackets()
    {
        QFETCH(QString, candidate);
        QFETCH(QString, stripped);
        QCOMPARE(CEDictClean::stripBrackets(candidate), stripped);
    }

    void sortByCount()
    {
        // Equal counts must keep their order: b stays before d at 3, and a before c at 1. An
        // unstable sort could swap them.
        QList<std::pair<QString, int>> pairs{{"a", 1}, {"b", 3}, {"c", 1}, {"d", 3}, {"e", 2}};
        sortByCountDescending(pairs);
        QCOMPARE(pairs, (QList<std::pair<QString, int>>{{"b", 3}, {"d", 3}, {"e", 2}, {"a", 1}, {"c", 1}}));
    }

    void baseFormSources()
    {
        QStringList asked;
        BaseFormSources s;
        // Each callback notes its call before it answers, so the list shows which sources were
        // asked and in what order, not just which one gave the result.
        s.frenchInfinitive = [&](const QString &w, const QString &) -> std::optional<QString> {
            asked << "fr";
            return w == "mange" ? std::optional<QString>("manger") : std::nullopt;
        };
        s.englishInfinitive = [&](const QString &, const QString &) -> std::optional<QString> {
            asked << "en";
            return std::nullopt;
        };
        s.lemma = [&](const QString &w, const QString &, const QString &lang) -> std::optional<QString> {
            asked << "tag:" + lang;
            // For an unknown word this source answers with an empty string and not with nullopt.
            // That has to count as no answer, or 中国 and "ran" below would come back empty.
            return w == "chats" ? std::optional<QString>("chat") : std::optional<QString>("");
        };
        BaseFormSources::install(s);

        QCOMPARE(baseForm("mange", "fr", "il mange"), QStringLiteral("manger"));
        // The verb source knows "mange", so the tagger is not asked at all.
        QCOMPARE(asked, QStringList{"fr"});
        asked.clear();
        QCOMPARE(baseForm("chats", "fr", "les chats"), QStringLiteral("chat"));
        // "chats" is no verb form to the first source, so the question goes on to the tagger.
        QCOMPARE(asked, (QStringList{"fr", "tag:fr"}));
        asked.clear();
        QCOMPARE(baseForm("中国", "zh", "中国人"), QStringLiteral("中国"));
        // Chinese has no verb source here, so the tagger is the only one asked.
        QCOMPARE(asked, QStringList{"tag:zh"});
        asked.clear();
        QCOMPARE(baseForm("ran", "en", "he ran"), QStringLiteral("ran"));
        QCOMPARE(asked, (QStringList{"en", "tag:en"}));

        BaseFormSources::install({});
        // With no sources installed the word itself comes back, so callers still get a usable
        // form.
        QCOMPARE(baseForm("mange", "fr", "il mange"), QStringLiteral("mange"));
    }
};

QTEST_GUILESS_MAIN(CEDictCleanTest)
#include "tst_cedictclean.moc"
