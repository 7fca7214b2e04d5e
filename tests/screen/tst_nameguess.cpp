/*
 * Checks which stretch of a Chinese text NameGuess takes for a proper name around a given index.
 * The set-up loads a small dictionary and installs a fake tagger that knows four names, and both
 * then serve all the rows. Because the guesser builds its set of name characters from the
 * dictionary, one test with a dictionary of its own has to run before the others.
 */
#include "cedict.h"
#include "hoverservices.h"
#include "nameguess.h"
#include "testplatform.h"
#include "textfakes.h"

#include <QTest>

// Proper names in Chinese text: the name tagger first, then runs of the
// characters that a fixture dictionary glosses as transliteration characters.
class NameGuessTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    CEDict m_dict;
    std::shared_ptr<FakeNameTagger> m_tagger = std::make_shared<FakeNameTagger>();

    static QString fixture() { return QStringLiteral(ORLYN_TEST_DATA "/screen/cedict.txt"); }
    static QString noCharacterTable() { return QStringLiteral(ORLYN_TEST_DATA "/screen/absent-unihan.tsv"); }

private slots:
    void initTestCase()
    {
        m_platform.install();
        m_dict.load(fixture(), noCharacterTable());
        QVERIFY(m_dict.loaded());
        HoverServices s;
        s.nameTagger = m_tagger;
        HoverServices::install(std::move(s));
        // The services hold this same tagger, so names added after the install still count.
        m_tagger->addName(QStringLiteral("王明"));
        m_tagger->addName(QStringLiteral("中国"), NameTagger::Kind::Place);
        m_tagger->addName(QStringLiteral("王"));
        m_tagger->addName(QStringLiteral("Obama"));
    }

    // The transliteration characters come from the dictionary as loaded: a
    // guess made while it loads finds none, and names are found once it is
    // there. First of all tests, so that no earlier guess has built the set.
    void nameCharactersWaitForTheDictionary()
    {
        // QTest runs the slots in the order they are declared, which is what puts this test first.
        // Both guesses use the same text and index, so only the loading between them can change
        // the answer.
        CEDict later;
        const QString text = QStringLiteral("我喜欢阿斯特去");
        QVERIFY(!NameGuess::guess(text, 4, later));
        later.load(fixture(), noCharacterTable());
        QVERIFY(later.loaded());
        QCOMPARE(NameGuess::guess(text, 4, later).value_or(QString()), QStringLiteral("阿斯特"));
    }

    void guess_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name"); // empty: none
        QTest::addRow("tagged two-character name") << "我喜欢王明" << 3 << "王明";
        QTest::addRow("tagged name off the pointer") << "王明喜欢我" << 4 << "";
        // A tagged name is turned down when the dictionary already has it as a word.
        QTest::addRow("tagged name that is a headword") << "我是中国" << 2 << "";
        QTest::addRow("tagged one-character name") << "我喜欢王去" << 3 << "";
        QTest::addRow("tagged Latin name") << "我喜欢Obama" << 4 << "";
        QTest::addRow("run of three") << "我喜欢阿斯特去" << 4 << "阿斯特";
        QTest::addRow("run of six stops at five") << "我喜欢阿斯特朗克里" << 3 << "阿斯特朗克";
        // A name has at most five characters and must take in the pointer. The run covers 3 to 8,
        // and with the pointer at 8 the leftmost start that still reaches it is 4, which gives 4
        // to 8.
        QTest::addRow("five from the leftmost reached") << "我喜欢阿斯特朗克里" << 8 << "斯特朗克里";
        QTest::addRow("common character stops the run") << "阿斯的特朗" << 1 << "阿斯";
        QTest::addRow("two-character word at the pointer") << "阿拉米" << 1 << "";
        // With 拉米 set aside as a word, only 阿 is left of the run, and one character is too short
        // for a name.
        QTest::addRow("two-character word ends the run") << "阿拉米" << 0 << "";
        // 王 does not count in a pair, but in the next row, with three characters, it does.
        QTest::addRow("surname-only character in a pair") << "王斯去" << 1 << "";
        QTest::addRow("surname in a longer run counts") << "王斯特去" << 1 << "王斯特";
        QTest::addRow("not a name character") << "我喜欢书" << 3 << "";
        QTest::addRow("index at the end") << "阿斯特" << 3 << "";
        QTest::addRow("index beyond the end") << "阿斯特" << 9 << "";
        // 𠮟 takes two UTF-16 units; the run has to end before it and not take in half of it.
        QTest::addRow("rare character after the run") << "阿斯特𠮟" << 1 << "阿斯特";
    }
    void guess()
    {
        QFETCH(QString, text);
        QFETCH(int, index);
        QTEST(NameGuess::guess(text, index, m_dict).value_or(QString()), "name");
    }

    void commonCharacters()
    {
        const QString &c = NameGuess::commonChars();
        QCOMPARE(c.size(), 49);
        // 49 characters but 48 different ones means that exactly one stands twice, so a change to
        // the string has to keep both numbers in step.
        QCOMPARE(QSet<QChar>(c.cbegin(), c.cend()).size(), 48);
    }
};

QTEST_GUILESS_MAIN(NameGuessTest)
#include "tst_nameguess.moc"
