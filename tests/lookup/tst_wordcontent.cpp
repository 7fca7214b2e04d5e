#include "testplatform.h"
#include "wordcontent.h"

#include <QTest>

Q_DECLARE_METATYPE(HoverResult)

// What a word bubble shows of its entry: the rendered HTML and the senses
// parsed from it, else the definition read with the word; the header line.
class WordContentTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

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
        QTest::addRow("header of bars and blanks") << word(ParsedDef{QStringLiteral("| |  |"), senses}) << false << ""
                                                   << "petit félin domestique";
        QTest::addRow("long header cut") << word(ParsedDef{QString(300, u'h'), senses}) << false << QString(160, u'h')
                                         << "petit félin domestique";
        QTest::addRow("HTML entry: rendered and parsed")
            << word(std::nullopt, QStringLiteral("<p><b>chat</b> n. m.</p><p>1. animal qui miaule</p><p>2. jeu</p>"))
            << true << "n. m." << "animal qui miaule";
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
        QCOMPARE(c.essentials.value(0).contains(firstEssential), true);
        QCOMPARE(c.essentials.isEmpty(), firstEssential.isEmpty());
    }
};

QTEST_MAIN(WordContentTest)
#include "tst_wordcontent.moc"
