/*
 * Checks how a selected text becomes a small word card: first which texts are accepted, then the
 * word, language, pronunciation, nature, lines and phrase flag the builder gives. fakes() fills a
 * MiniCardSources with lambdas that answer from fixed tables, so the expected cards can be traced
 * to the entries written here. A data row goes through MiniCardBuilder::build with those sources
 * and is compared field by field. The platform has to be installed before the rows run, because
 * the build test writes the interface language into its defaults.
 */
#include "minicard.h"

#include "testplatform.h"

#include <QtTest>

namespace {

// The same word goes into the simplified and the traditional field, so no row can tell which of
// the two a card reads. Pinyin is written with tone digits, which the cards turn into accents:
// "xing2" is expected as "xíng", and "huan5" as "huan" with no mark.
Entry entry(const QString &word, const QString &pinyin, const QStringList &defs)
{
    Entry e;
    e.simp = word;
    e.trad = word;
    e.pinyin = pinyin;
    e.defs = defs;
    return e;
}

// A small Chinese dictionary, word lists and services answering from tables.
MiniCardSources fakes(const QString &definitionLang = {})
{
    // Static, so the lambdas below can read it without a capture and it outlives the return of
    // fakes(). The entries are longer than a card shows: the first reading of 行 has five senses
    // where four are expected, and 喜欢 has a fourth, "extra", that a phrase line leaves out.
    static const QHash<QString, EntryList> zh{
        {"行", {entry("行", "xing2", {"to walk", "to go", "to travel", "capable", "OK"}),
                entry("行", "hang2", {"row", "line", "profession"}),
                entry("行", "heng2", {"conduct"})}},
        {"我", {entry("我", "wo3", {"I", "me", "my"})}},
        {"喜欢", {entry("喜欢", "xi3 huan5", {"to like", "to be fond of", "to enjoy", "extra"})}},
        {"书", {entry("书", "shu1", {"book", "letter"})}},
    };
    MiniCardSources s;
    MiniCardSources::Chinese c;
    c.headword = [](const QString &w) -> std::optional<EntryList> {
        return zh.contains(w) ? std::optional(zh[w]) : std::nullopt;
    };
    // Tries the whole text, then ever shorter prefixes, so the longest word wins: "喜欢书" fails at
    // three characters and matches "喜欢" at two. A text starting with an unlisted character, or an
    // empty one, gives nullopt.
    c.longestMatch = [](const QString &text) -> std::optional<std::pair<QString, EntryList>> {
        for (int n = int(text.size()); n > 0; --n) {
            if (zh.contains(text.left(n)))
                return std::pair{text.left(n), zh[text.left(n)]};
        }
        return std::nullopt;
    };
    s.chinese = c;
    // Holds the same three readings in the same order as the Chinese table, with French senses;
    // "bien" is the fifth sense that the card cuts.
    s.frenchChinese = [](const QString &w) -> EntryList {
        if (w == u"行")
            return {entry("行", "xing2", {"marcher", "aller", "voyager", "capable", "bien"}),
                    entry("行", "hang2", {"rangée"}), entry("行", "heng2", {"conduite"})};
        return {};
    };
    s.thai = [](const QString &) { return std::nullopt; };
    // The class names are English here, while the cards expect them in the interface language:
    // "verb" comes out as "verbe".
    s.wordList = [](const QString &lang, const QString &w, bool) -> std::optional<WikiDict::Entry> {
        if (lang == u"ja" && w == u"食べる")
            return WikiDict::Entry{"/ta.be.ɾɯ/", "たべる", {}, {{"verb", "to eat"}}};
        if (lang == u"ru" && w == u"дом")
            return WikiDict::Entry{"/dom/", {}, {}, {{"noun", "house"}, {"noun", "home"}}};
        if (lang == u"en" && w == u"cat")
            return WikiDict::Entry{{}, {}, {}, {{"noun", "a small animal"}}};
        return std::nullopt;
    };
    // "chatte" is left out on purpose of this table, so its language has to come from
    // frenchOrEnglish below.
    s.enOrFr = [](const QString &w) -> std::optional<QString> {
        if (w == u"cat" || w == u"black cat")
            return QStringLiteral("en");
        return std::nullopt;
    };
    s.frenchOrEnglish = [](const QString &) { return QStringLiteral("fr"); };
    s.lemma = [](const QString &, const QString &, const QString &) { return std::nullopt; };
    s.ipa = [](const QString &w, const QString &) -> std::optional<QString> {
        return w == u"cat" ? std::optional<QString>("/kæt/") : std::nullopt;
    };
    s.nature = [](const QString &w, const QString &, const QString &, const QStringList &) -> std::optional<QString> {
        return w == u"cat" ? std::optional<QString>("nom") : std::nullopt;
    };
    // Five answers, so that the cut to three lines can be seen. They ignore the target language,
    // so the "cat" row without a definition language also shows that the builder does not use them
    // then.
    s.bilingual = [](const QString &w, const QString &, const std::optional<QString> &, const QString &) {
        return w == u"cat" ? QStringList{"1", "2", "3", "4", "5"} : QStringList{};
    };
    s.systemDictionary = [](const QString &, const QString &) { return QStringList{}; };
    // Captured by value because the lambda outlives the parameter. An empty code becomes nullopt,
    // meaning that no definition language is chosen.
    s.definitionLang = [definitionLang](const QString &) -> std::optional<QString> {
        return definitionLang.isEmpty() ? std::nullopt : std::optional(definitionLang);
    };
    return s;
}

} // namespace

// Lets a card travel in a QVariant, which is how QTest stores its columns. The macro has to stand
// outside the anonymous namespace.
Q_DECLARE_METATYPE(MiniCardData)

class MiniCardTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    // Pins each limit from both sides: 6 characters for Han alone, 8 for Han mixed with others
    // ("中国 hello" is 2 + 1 + 5), otherwise 3 words and 30 characters. Tabs do not separate words,
    // so "a\tb\tc\td" counts as one.
    void accepts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("6 Han") << QStringLiteral("我们喜欢看书") << true;
        QTest::addRow("7 Han") << "我们喜欢看书啊" << false;
        QTest::addRow("8 mixed characters") << "中国 hello" << true;
        QTest::addRow("9 mixed characters") << "中国 helloo" << false;
        QTest::addRow("3 words") << "one two three" << true;
        QTest::addRow("4 words") << "one two three four" << false;
        QTest::addRow("30 characters") << QString(30, u'a') << true;
        QTest::addRow("31 characters") << QString(31, u'a') << false;
        QTest::addRow("tabs do not split") << "a\tb\tc\td" << true;
        QTest::addRow("blank") << "   " << false;
        QTest::addRow("empty") << "" << false;
    }
    void accepts()
    {
        QFETCH(QString, text);
        QTEST(MiniCard::accepts(text), "accepted");
    }

    void build_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("definitionLang");
        QTest::addColumn<MiniCardData>("card");
        // Fields in order: word, language, pronunciation, nature, lines, phrase flag.
        QTest::addRow("blank") << "  \n " << "" << MiniCardData{"", "en", "", std::nullopt, {}, false};
        QTest::addRow("two readings joined, third left out")
            << "行" << ""
            << MiniCardData{"行", "zh", "xíng · háng", std::nullopt,
                            {"to walk ; to go ; to travel ; capable", "row ; line ; profession"}, false};
        QTest::addRow("French-Chinese lines")
            << "行" << "fr"
            << MiniCardData{"行", "zh", "xíng · háng", std::nullopt, {"marcher ; aller ; voyager ; capable", "rangée"},
                            false};
        // 龘 has no entry: it stands as itself in the pronunciation, gets no line, and the reading
        // goes on with 书. Phrase lines keep three senses, against four for a single word.
        QTest::addRow("phrase with an unknown Han character")
            << "我喜欢龘书" << ""
            << MiniCardData{"我喜欢龘书", "zh", "wǒ xǐ huan 龘 shū", std::nullopt,
                            {"我  wǒ — I ; me ; my", "喜欢  xǐ huan — to like ; to be fond of ; to enjoy",
                             "书  shū — book ; letter"},
                            true};
        QTest::addRow("kana inside Han")
            << "食べる" << "" << MiniCardData{"食べる", "ja", "/ta.be.ɾɯ/", std::nullopt, {"verbe — to eat"}, false};
        QTest::addRow("Cyrillic") << "дом" << ""
                                  << MiniCardData{"дом", "ru", "/dom/", std::nullopt, {"nom — house", "nom — home"}, false};
        QTest::addRow("Thai not in the dictionary") << "แมว" << "" << MiniCardData{"แมว", "th", "", std::nullopt, {}, false};
        QTest::addRow("bilingual cut to three")
            << "cat" << "zh" << MiniCardData{"cat", "en", "/kæt/", QString("nom"), {"1", "2", "3"}, false};
        QTest::addRow("word list when no definition language")
            << "cat" << "" << MiniCardData{"cat", "en", "/kæt/", QString("nom"), {"nom — a small animal"}, false};
        QTest::addRow("two words are a phrase")
            << "black cat" << "" << MiniCardData{"black cat", "en", "", std::nullopt, {}, true};
        QTest::addRow("unknown Latin word is French by the recogniser")
            << "chatte" << "" << MiniCardData{"chatte", "fr", "", std::nullopt, {}, false};
    }
    void build()
    {
        QFETCH(QString, word);
        QFETCH(QString, definitionLang);
        QFETCH(MiniCardData, card);
        // The expected labels "nom" and "verbe" are the French ones, so the interface language is
        // fixed before the card is built.
        m_platform.defaults->setString(QStringLiteral("uiLang"), QStringLiteral("fr"));
        const MiniCardData got = MiniCardBuilder::build(word, QString(), fakes(definitionLang));
        QCOMPARE(got.word, card.word);
        QCOMPARE(got.lang, card.lang);
        QCOMPARE(got.pron, card.pron);
        QCOMPARE(got.nature, card.nature);
        QCOMPARE(got.lines, card.lines);
        QCOMPARE(got.phrase, card.phrase);
    }

    void withoutChineseDictionaryHanIsJapanese()
    {
        MiniCardSources s = fakes();
        // Without the Chinese source, a lone Han character that fakes() would otherwise know is
        // taken as Japanese.
        s.chinese.reset();
        QCOMPARE(MiniCardBuilder::make(QStringLiteral("书"), QString(), s).lang, QStringLiteral("ja"));
    }

    void phraseLinesStopAtFive()
    {
        MiniCardSources s = fakes();
        // Seven words give five lines but all seven readings: the cap is on the lines only. That
        // is also one Han character more than accepts() lets through, so build() does not apply
        // that limit itself.
        const MiniCardData d = MiniCardBuilder::build(QStringLiteral("书书书书书书书"), QString(), s);
        QCOMPARE(d.lines.size(), 5);
        QCOMPARE(d.pron, QStringLiteral("shū shū shū shū shū shū shū"));
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(MiniCardTest)
#include "tst_minicard.moc"
