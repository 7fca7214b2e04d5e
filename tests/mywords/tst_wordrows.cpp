/*
 * Checks the rows behind the words table: which words are shown, in what order, and how many at a
 * time. A WordRows is built from a list of words and a TranslationPick; rows() then takes a
 * search, a place and sort keys and returns indexes into that list, which texts() turns back into
 * words. With no sort keys the store's order stays, so the search and filter cases can expect a
 * plain order. Other cases cover the places offered, the bars, the copied text and the character
 * scans.
 */
#include "refdate.h"
#include "savedword.h"
#include "testplatform.h"
#include "wordrows.h"

#include <QTest>

namespace {

// The definition is built from the text, so a search for a word also matches its definition; a
// search starting with "def" tests the definition alone.
SavedWord word(const QString &text, const QString &context = QString())
{
    SavedWord w = SavedWord::make(text, QStringLiteral("fr"), QStringLiteral("def ") + text, context);
    return w;
}

// A hundred words, w00 … w99, with the definition "def wNN".
QList<SavedWord> hundred()
{
    QList<SavedWord> words;
    for (int i = 0; i < 100; ++i)
        words << word(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')));
    return words;
}

QStringList texts(const WordRows &table, const QList<int> &rows)
{
    QStringList out;
    for (int r : rows)
        out << table.word(r).word;
    return out;
}

// Only the definition shows as translation.
TranslationPick noTranslations()
{
    // No translation language is picked, so the definition is what remains to show and search.
    return TranslationPick(QStringList{});
}

} // namespace

// The words table's rows: live words, search, place filter, sort orders,
// paging, places offered, copying.
class WordRowsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_platform.install(); }

    void paging_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("more");
        // The step is what is still hidden, at most one page: 100 - 30 leaves 70, so 30 are
        // offered, while 100 - 90 leaves 10.
        QTest::addRow("100 rows at 30") << 30 << 100 << 30;
        QTest::addRow("100 rows at 60") << 60 << 100 << 30;
        QTest::addRow("100 rows at 90") << 90 << 100 << 10;
        QTest::addRow("100 rows at 120") << 120 << 100 << 0;
        QTest::addRow("31 rows at 30") << 30 << 31 << 1;
        QTest::addRow("31 rows at 60") << 60 << 31 << 0;
        // The limit is beyond the rows here, and the step stays at 0 instead of going negative.
        QTest::addRow("no rows") << 30 << 0 << 0;
    }
    void paging()
    {
        QFETCH(int, limit);
        QFETCH(int, rows);
        QFETCH(int, more);
        QCOMPARE(WordRows::moreStep(limit, rows), more);
    }

    void pagingOverTheFixture()
    {
        const QList<SavedWord> words = hundred();
        const WordRows table(words, noTranslations());
        const QList<int> rows = table.rows(QString(), QString(), WordRows::sortKeys(0));
        QCOMPARE(rows.size(), 100);
        int limit = WordRows::kPage;
        QList<int> offered;
        // Plays a user asking for more until nothing is left. The limit grows by whole pages, 30,
        // 60, 90, 120, although the last step offers only 10.
        while (const int step = WordRows::moreStep(limit, int(rows.size()))) {
            offered << step;
            limit += step == 0 ? 0 : WordRows::kPage;
        }
        QCOMPARE(offered, (QList<int>{30, 30, 10}));
    }

    void search_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("found");
        // Spaces and tabs around the search are trimmed and case is ignored; the results keep the
        // store's order.
        QTest::addRow("blanks around, any case") << " Chat " << QStringList{"chat", "CHAT"};
        QTest::addRow("tab around") << "\tchat\t" << QStringList{"chat", "CHAT"};
        // The line break stays part of the search, and no word contains it.
        QTest::addRow("a line break is not trimmed") << "chat\n" << QStringList{};
        QTest::addRow("accents must match") << "cafe" << QStringList{"cafe au lait"};
        QTest::addRow("accented finds accented") << "café" << QStringList{"café"};
        // An e followed by a combining accent equals the single character é, so how the accent was
        // typed does not matter.
        QTest::addRow("decomposed finds composed") << QStringLiteral("cafe\u0301") << QStringList{"café"};
        QTest::addRow("through the sentence only") << "souris" << QStringList{"chat"};
        // A context that merely repeats the word must not make the row appear twice.
        QTest::addRow("through the context equal to the word") << "niche" << QStringList{"niche"};
        QTest::addRow("through the reading") << "māo" << QStringList{"猫"};
        // Matches the definitions "def café" and "def cafe au lait", but not "def chat".
        QTest::addRow("through the translation") << "def ca" << QStringList{"café", "cafe au lait"};
        QTest::addRow("empty finds all") << "" << QStringList{"chat", "CHAT", "café", "cafe au lait", "niche", "猫"};
    }
    void search()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, found);
        QList<SavedWord> words{word("chat", "le chat et la souris"), word("CHAT"), word("café"), word("cafe au lait"),
                               word("niche", "niche"), word("猫")};
        words[5].pinyin = QStringLiteral("māo");
        const WordRows table(words, noTranslations());
        QCOMPARE(texts(table, table.rows(search, QString(), {})), found);
    }

    void uselessWordsAreLeftOut()
    {
        QList<SavedWord> words{word("a"), word("b"), word("c")};
        words[1].archived = QStringLiteral("useless");
        // Only the useless mark hides a word; a known one stays in the table.
        words[2].archived = QStringLiteral("known");
        const WordRows table(words, noTranslations());
        QCOMPARE(texts(table, table.rows(QString(), QString(), {})), (QStringList{"a", "c"}));
    }

    void placeFilter_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QStringList>("found");
        QTest::addRow("all") << "" << QStringList{"a", "b", "c", "d"};
        // The question mark stands for words without a place, whereas an empty filter lets all
        // places through.
        QTest::addRow("unknown") << "?" << QStringList{"a"};
        QTest::addRow("Web") << "Web" << QStringList{"b"};
        QTest::addRow("web is another place") << "web" << QStringList{"c"};
        QTest::addRow("empty place is a place, not all") << "PDF" << QStringList{"d"};
    }
    void placeFilter()
    {
        QFETCH(QString, place);
        QFETCH(QStringList, found);
        QList<SavedWord> words{word("a"), word("b"), word("c"), word("d")};
        words[1].place = QStringLiteral("Web");
        words[2].place = QStringLiteral("web");
        words[3].place = QStringLiteral("PDF");
        const WordRows table(words, noTranslations());
        QCOMPARE(texts(table, table.rows(QString(), place, {})), found);
    }

    void sortChoices_data()
    {
        QTest::addColumn<qint64>("choice");
        QTest::addColumn<QStringList>("order");
        // Store order: a (newest) … e (oldest).
        QTest::addRow("0 most seen, ties in store order") << qint64(0) << QStringList{"c", "a", "b", "e", "d"};
        // The dates fall with the index, so newest first is the same as the store's order.
        QTest::addRow("1 newest first") << qint64(1) << QStringList{"a", "b", "c", "d", "e"};
        // By code point: 9gag, Web, zz, then a without a place, then Émission. A missing place
        // sorts like "~", which comes after z but before É.
        QTest::addRow("2 places, ASCII first, none after") << qint64(2) << QStringList{"d", "b", "e", "a", "c"};
        // The levels run new, fragile, solid, known, so d at step 0 comes before c at step 3; a
        // and b tie and keep their order.
        QTest::addRow("3 level, new first") << qint64(3) << QStringList{"a", "b", "d", "c", "e"};
        // Only b has hits; the others tie and stay in the store's order.
        QTest::addRow("4 most kept") << qint64(4) << QStringList{"b", "a", "c", "d", "e"};
        QTest::addRow("7 sorts as 0") << qint64(7) << QStringList{"c", "a", "b", "e", "d"};
        QTest::addRow("-1 sorts as 0") << qint64(-1) << QStringList{"c", "a", "b", "e", "d"};
    }
    void sortChoices()
    {
        QFETCH(qint64, choice);
        QFETCH(QStringList, order);
        QList<SavedWord> words{word("a"), word("b"), word("c"), word("d"), word("e")};
        for (int i = 0; i < words.size(); ++i)
            words[i].date = 1000.0 - i;
        // d keeps its default and comes last in choice 0, behind e with 1; a and b tie at 2.
        words[0].seen = 2;
        words[1].seen = 2;
        words[2].seen = 5;
        words[4].seen = 1;
        words[1].hits = 3;
        // Places: "Web", "📖" after ASCII, "~" is no place, "9gag" a digit.
        words[1].place = QStringLiteral("Web");
        words[2].place = QStringLiteral("Émission");
        words[3].place = QStringLiteral("9gag");
        words[4].place = QStringLiteral("zz");
        // Levels: a, b new; c solid (step 3); d fragile (0); e known.
        words[2].reviewStep = 3;
        // Step 0 is not the same as no step: d has been through a review and is fragile, while a
        // and b have no step and count as new.
        words[3].reviewStep = 0;
        words[4].archived = QStringLiteral("known");
        const WordRows table(words, noTranslations());
        QCOMPARE(texts(table, table.rows(QString(), QString(), WordRows::sortKeys(choice))), order);
    }

    void columnOrders_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("ascending");
        QTest::addColumn<QStringList>("order");
        QTest::addRow("word, code points: capitals first, é after z")
            << int(WordRows::Field::Word) << true << QStringList{"Zoo", "abc", "zèbre", "ébène", "𠀀"};
        QTest::addRow("word descending") << int(WordRows::Field::Word) << false
                                         << QStringList{"𠀀", "ébène", "zèbre", "abc", "Zoo"};
    }
    void columnOrders()
    {
        QFETCH(int, field);
        QFETCH(bool, ascending);
        QFETCH(QStringList, order);
        // U+20000 is beyond every character of the basic plane, U+FFxx included.
        const QList<SavedWord> words{word("zèbre"), word(QStringLiteral("\U00020000")), word("abc"), word("ébène"),
                                     word("Zoo")};
        const WordRows table(words, noTranslations());
        // A single sort key, as a click on one column header would need.
        QCOMPARE(texts(table, table.rows(QString(), QString(), {{WordRows::Field(field), ascending}})), order);
    }

    void codePoints()
    {
        // U+20000 is stored as a surrogate pair starting at D840, which is below FF01. Comparing
        // 16-bit units would therefore put it first, the wrong way round for code points.
        QVERIFY(compareCodePoints(QStringLiteral("\uFF01"), QStringLiteral("\U00020000")) < 0);
        // A text that is the beginning of another comes before it.
        QVERIFY(compareCodePoints(QStringLiteral("a"), QStringLiteral("ab")) < 0);
        QCOMPARE(compareCodePoints(QStringLiteral("x"), QStringLiteral("x")), 0);
    }

    void placesOffered()
    {
        QList<SavedWord> words;
        // Web counts three, PDF and Livre two, the letters one each. Equal counts go by name,
        // which puts Livre before PDF, and the list stops at seven, so E is left out.
        const QStringList places{"Web", "Web", "Web", "PDF", "PDF", "Livre", "Livre", "A", "B", "C", "D", "E"};
        for (const QString &p : places) {
            words << word(p + QStringLiteral(" word"));
            words.last().place = p;
        }
        // A word without a place adds no entry to the list; it only sets hasUnknown.
        words << word("no place");
        words << word("useless place");
        words.last().place = QStringLiteral("Zed");
        words.last().seen = 1;
        // Zed belongs to a hidden word, so choosing it would give an empty table; it must not be
        // offered.
        words.last().archived = QStringLiteral("useless");
        const WordRows table(words, noTranslations());
        const WordRows::Places offered = table.places();
        QCOMPARE(offered.places, (QStringList{"Web", "Livre", "PDF", "A", "B", "C", "D"}));
        QVERIFY(offered.hasUnknown);

        const QList<SavedWord> none;
        const WordRows empty(none, noTranslations());
        QVERIFY(empty.places().places.isEmpty());
        QVERIFY(!empty.places().hasUnknown);
    }

    void topAndBars()
    {
        QList<SavedWord> words{word("a"), word("b")};
        words[0].seen = 3; // seen count 4
        const WordRows table(words, noTranslations());
        const QList<int> rows = table.rows(QString(), QString(), {});
        QCOMPARE(table.top(rows), qint64(4));
        // No rows give 1 and not 0, so the bars have something to divide by.
        QCOMPARE(table.top({}), qint64(1));
        QCOMPARE(WordRows::barWidth(4, 4), 46.0);
        // A quarter of the full 46: 1 / 4 * 46 = 11.5.
        QCOMPARE(WordRows::barWidth(1, 4), 11.5);
        // The true share would be 0.46, so the least width of 4 keeps the bar visible.
        QCOMPARE(WordRows::barWidth(1, 100), 4.0);
        // A top of 0 gives the full bar, as a top of 1 would, instead of a division by zero.
        QCOMPARE(WordRows::barWidth(1, 0), 46.0);
    }

    void copied()
    {
        QList<SavedWord> words{word("a", "la phrase a"), word("b", "la phrase b"), word("c", "c"), word("d")};
        words[0].pinyin = QString();
        words[1].pinyin = QStringLiteral("bé");
        // The key matches the language in the pick below, so bee takes the place of "def b" in the
        // copied line.
        words[1].translations.insert(QStringLiteral("choisie"), QStringLiteral("bee"));
        const TranslationPick pick(QStringList{QStringLiteral("choisie")});
        // The store's order, whatever order the ids come in; empty fields left out.
        QCOMPARE(copiedText(words, {words[1].id, words[0].id}, pick),
                 QStringLiteral("a\tdef a\tla phrase a\nb\tbé\tbee\tla phrase b"));
        // The context equals the word and is left out, so only the word and its definition remain.
        QCOMPARE(copiedText(words, {words[2].id}, pick), QStringLiteral("c\tdef c"));
        // Nothing selected gives an empty text without a line break.
        QCOMPARE(copiedText(words, {}, pick), QString());
    }

    void scans_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cjk");
        QTest::addColumn<bool>("kanaOrHan");
        // The limit itself is outside: a character counts as CJK only above U+2E80, which the next
        // row confirms with U+2E81.
        QTest::addRow("U+2E80 alone") << QStringLiteral("\u2E80") << false << false;
        QTest::addRow("U+2E81") << QStringLiteral("\u2E81") << true << false;
        QTest::addRow("han") << QStringLiteral("中") << true << true;
        QTest::addRow("hiragana") << QStringLiteral("\u3041") << true << true;
        // Korean counts as CJK but is neither kana nor han, so the two scans differ here.
        QTest::addRow("hangul") << QStringLiteral("\uD55C") << true << false;
        // The narrower scan does not cover han beyond the basic plane, while the wider one does.
        QTest::addRow("han beyond the plane") << QStringLiteral("\U00020000") << true << false;
        // The wider scan is a plain lower limit rather than a list of scripts, so an emoji passes
        // it as well.
        QTest::addRow("emoji") << QStringLiteral("😀") << true << false;
        QTest::addRow("empty") << QString() << false << false;
        QTest::addRow("latin") << QStringLiteral("chat") << false << false;
    }
    void scans()
    {
        QFETCH(QString, text);
        QFETCH(bool, cjk);
        QFETCH(bool, kanaOrHan);
        QCOMPARE(containsCJK(text), cjk);
        QCOMPARE(containsKanaOrHan(text), kanaOrHan);
    }

private:
    TestPlatform m_platform;
};

QTEST_GUILESS_MAIN(WordRowsTest)
#include "tst_wordrows.moc"
