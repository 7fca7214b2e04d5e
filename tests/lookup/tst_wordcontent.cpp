/*
 * Feeds hover results to WordContent::of and checks the three things it derives: the rich
 * rendering, the header and the essential senses. The first test uses small hand-made definitions
 * and HTML to cover the choice between the two sources and the trimming of the header. The second
 * takes real records from the installed WordNet through DictdDictionaries, so it depends on data
 * outside the test.
 */
#include "dictddictionaries.h"
#include "testplatform.h"
#include "wordcontent.h"

#include <QFile>
#include <QTest>

Q_DECLARE_METATYPE(HoverResult)

// What a word bubble shows of its entry: the rendered HTML and the senses
// parsed from it, else the definition read with the word; the header line.
class WordContentTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // Either source may be absent: the rows pass a definition, HTML, both or neither to steer
    // which one the content is drawn from.
    static HoverResult word(std::optional<ParsedDef> def, std::optional<QString> html = std::nullopt)
    {
        return HoverResult::word(QStringLiteral("chat"), QStringLiteral("fr"), std::move(def), std::move(html),
                                 std::nullopt, QStringLiteral("Le chat dort."));
    }

private slots:
    void initTestCase() { platform.install(); }

    void content_data()
    {
        QTest::addColumn<HoverResult>("result");
        QTest::addColumn<bool>("rich");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("firstEssential"); // empty: no essentials
        const QStringList senses{QStringLiteral("1. petit félin domestique"), QStringLiteral("2. jeu d'enfants")};
        QTest::addRow("definition read") << word(ParsedDef{QStringLiteral("chat n. m."), senses}) << false
                                         << "chat n. m." << "petit félin domestique";
        QTest::addRow("header between bars") << word(ParsedDef{QStringLiteral(" | chat n. m. | "), senses}) << false
                                             << "chat n. m." << "petit félin domestique";
        // Once bars and blanks are trimmed nothing is left, so the header is empty, yet the senses
        // are still shown.
        QTest::addRow("header of bars and blanks") << word(ParsedDef{QStringLiteral("| |  |"), senses}) << false << ""
                                                   << "petit félin domestique";
        // 300 letters come out as the first 160, with no ellipsis added.
        QTest::addRow("long header cut") << word(ParsedDef{QString(300, u'h'), senses}) << false << QString(160, u'h')
                                         << "petit félin domestique";
        // The bold headword "chat" is left out of the header, which keeps only "n. m.".
        QTest::addRow("HTML entry: rendered and parsed")
            << word(std::nullopt, QStringLiteral("<p><b>chat</b> n. m.</p><p>1. animal qui miaule</p><p>2. jeu</p>"))
            << true << "n. m." << "animal qui miaule";
        // Both sources are given. The empty paragraph renders to nothing, so rich stays null and
        // header and senses come from the definition.
        QTest::addRow("HTML rendering to nothing: the definition read")
            << word(ParsedDef{QStringLiteral("chat n. m."), senses}, QStringLiteral("<p></p>")) << false << "chat n. m."
            << "petit félin domestique";
        QTest::addRow("nothing") << word(std::nullopt) << false << "" << "";
        QTest::addRow("Chinese") << HoverResult::chinese(QStringLiteral("猫"), {}, QStringLiteral("猫")) << false << ""
                                 << "";
    }
    void content()
    {
        QFETCH(HoverResult, result);
        QFETCH(QString, firstEssential);
        const WordContent c = WordContent::of(result, 1.0);
        QTEST(c.rich != nullptr, "rich");
        QTEST(c.header, "header");
        // value(0) gives an empty string for an empty list, and contains() of an empty string is
        // true, so rows without essentials pass here; the next line is what checks them. As the
        // match is by content, a sense number in front does not matter.
        QCOMPARE(c.essentials.value(0).contains(firstEssential), true);
        QCOMPARE(c.essentials.isEmpty(), firstEssential.isEmpty());
    }

    // An English word of the desktop's WordNet, as the bubble gets it (the
    // record's HTML): the first three senses, then the first sense of each
    // further part of speech, up to six.
    void essentialsOfTheDesktopsWordNet_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("starts"); // how each essential sense starts, in order
        QTest::addColumn<QString>("header");     // in the interface language, French here
        // Three noun senses, then the first verb sense, marked "[verb]" because it leaves the part
        // of speech named in the header: four in all.
        QTest::addRow("water") << "water"
                               << QStringList{"binary compound that occurs at room temperature",
                                              "the part of the earth's surface covered with water",
                                              "once thought to be one of four elements",
                                              "[verb] supply with water"}
                               << "nom";
        QTest::addRow("run") << "run"
                             << QStringList{"a score in baseball made by a runner touching all four bases",
                                            "the act of testing something", "a race run on foot",
                                            "[verb] move fast by using one's feet"}
                             << "nom";
        // With a single part of speech the list stops at three senses, and none carries a mark.
        QTest::addRow("quickly, one part of speech") << "quickly"
                                                     << QStringList{"with rapid movements", "with little or no delay",
                                                                    "without taking pains"}
                                                     << "adverbe";
    }
    void essentialsOfTheDesktopsWordNet()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, starts);
        const QString wordnet = QStringLiteral("/usr/share/dictd/wn");
        // Fails the test rather than skipping it when the data is not installed.
        QVERIFY2(QFile::exists(wordnet + QStringLiteral(".index")), "WordNet's dictd data (package dict-wn) is needed");
        DictdDictionaries dicts;
        const auto records = dicts.records(wordnet, word);
        // The order matters: the lookup's answer, its first record and that record's text are each
        // tested before the next is read, and the code below dereferences the text.
        QVERIFY(records && !records->isEmpty() && records->first().text);
        // No definition is passed, so the essentials can come only from the record's HTML.
        const WordContent c = WordContent::of(
            HoverResult::word(word, QStringLiteral("en"), std::nullopt, *records->first().text, std::nullopt,
                              QStringLiteral("The ") + word + QStringLiteral(" is here.")),
            1.0);
        // Must precede the loop: equal sizes keep at(i) in range, and a surplus sense would
        // otherwise go unnoticed.
        QVERIFY2(c.essentials.size() == starts.size(), qPrintable(c.essentials.join(QStringLiteral(" | "))));
        for (qsizetype i = 0; i < starts.size(); ++i)
            QVERIFY2(c.essentials.at(i).startsWith(starts.at(i)), qPrintable(c.essentials.at(i)));
        // A sense without its examples and word lists.
        for (const QString &e : c.essentials)
            QVERIFY2(!e.contains(u'"') && !e.contains(QStringLiteral("synonyms")), qPrintable(e));
        QTEST(c.header, "header");
    }
};

// Unlike the guiless mains of the tests built on LookupRig, this one creates a GUI application
// object when Qt's GUI or widgets module is linked.
QTEST_MAIN(WordContentTest)
#include "tst_wordcontent.moc"
