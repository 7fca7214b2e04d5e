/*
 * Sets the shared lookup's state by hand, as if a bubble were on screen, then asks a new
 * LookupTextHost to keep a word or a structure. What reaches the word store is read from a
 * recording fake installed once for the whole run, whose calls are cleared before each test. The
 * lookup state is shared too and outlives each row, so every test sets the fields it depends on
 * before it builds its host.
 */
#include "desktoplookup.h"
#include "lookup.h"
#include "lookuptexthost.h"
#include "popup/widgets/fakekeptwords.h"
#include "testplatform.h"

#include <QTemporaryDir>
#include <QTest>

// The readable texts' keeping links and keep-translation chip keep a word
// as the chosen translation of the sentence bubble on screen.
class LookupTextHostTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    TestPlatform platform;
    // Shared with the installed port, so the tests can read the recorded calls and make the store
    // refuse.
    std::shared_ptr<FakeKeptWords> store = std::make_shared<FakeKeptWords>();

private slots:
    void initTestCase()
    {
        // The lookup's own stores stay out of the user's home.
        QVERIFY(home.isValid());
        // Set before the platform is installed and before a test first reaches the shared lookup,
        // so that paths taken from the environment fall in the temporary folder.
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        platform.install();
        KeptWords::install(store);
    }
    void init() { store->calls.clear(); }

    void keepForSentence_data()
    {
        // An expected call reads "keep sentence|language word context". The sentence is the entry
        // being kept, and the word passed in is its translation.
        QTest::addColumn<bool>("sentenceOpen");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("fullLine");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("kept");
        // Chinese in either script is kept as the word list's one Chinese.
        QTest::addRow("chinese sentence, its line as context")
            << true << "你好吗" << "他问：你好吗？" << "zh-Hant" << "how are you"
            << QStringList{"keep 你好吗|zh how are you 他问：你好吗？"} << true;
        QTest::addRow("french sentence without line: the sentence as context")
            << true << "Les maisons sont anciennes." << "" << "fr" << "houses"
            << QStringList{"keep Les maisons sont anciennes.|fr houses Les maisons sont anciennes."} << true;
        QTest::addRow("no sentence bubble open: nothing kept")
            << false << "Les maisons sont anciennes." << "" << "fr" << "houses" << QStringList{} << false;
        QTest::addRow("blank word: nothing kept")
            << true << "Les maisons sont anciennes." << "" << "fr" << "  " << QStringList{} << false;
    }
    void keepForSentence()
    {
        QFETCH(bool, sentenceOpen);
        QFETCH(QString, sentence);
        QFETCH(QString, fullLine);
        QFETCH(QString, language);
        QFETCH(QString, word);
        QFETCH(QStringList, calls);
        QFETCH(bool, kept);
        LookupState &s = DesktopLookup::shared().state();
        // This flag is what differs in the "no sentence bubble open" row: the panel numbers and
        // the sentence are still filled in, and the host must refuse all the same.
        s.sentenceBubble = sentenceOpen;
        // The same number in both fields means the panel that showed the sentence is still the
        // current one.
        s.panel = 1;
        s.shownPanel = 1;
        // No hover result, only a sentence with its line and language: this is how a sentence
        // bubble is described here, while a word bubble carries a result.
        s.currentShown = ShownBubble{std::nullopt, sentence, fullLine, QString(), language};
        LookupTextHost host;
        // Checked apart from keeping: with a blank word the sentence is still open, so the refusal
        // comes from the word itself.
        QCOMPARE(host.openSentenceKey().has_value(), sentenceOpen);
        QCOMPARE(host.keepForSentence(word), kept);
        QCOMPARE(store->calls, calls);
    }

    // A structure is kept with the word on screen and its sentence, or
    // with the open sentence's first 40 characters.
    void keepStructure_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("calls");
        // Longer than 40 characters on purpose. The cut ignores word ends: the kept word is "Quand
        // il pleut sur la ville, on reste ch", while the context stays the full sentence.
        const QString longer = QStringLiteral("Quand il pleut sur la ville, on reste chez soi et on lit.");
        QTest::addRow("a word on screen") << "pleuvoir" << "" << "fr"
                                          << QStringList{"structure il + pleuvoir pleuvoir|fr Il pleut."};
        QTest::addRow("a sentence: its beginning as the word")
            << "" << longer << "fr"
            << QStringList{QStringLiteral("structure il + pleuvoir %1|fr %2").arg(longer.left(40), longer)};
        QTest::addRow("a chinese sentence") << "" << "你好吗" << "zh-Hans"
                                            << QStringList{"structure il + pleuvoir 你好吗|zh 你好吗"};
        QTest::addRow("nothing open") << "" << "" << "" << QStringList{};
    }
    void keepStructure()
    {
        QFETCH(QString, word);
        QFETCH(QString, sentence);
        QFETCH(QString, language);
        QFETCH(QStringList, calls);
        LookupState &s = DesktopLookup::shared().state();
        s.sentenceBubble = !sentence.isEmpty();
        s.panel = 1;
        s.shownPanel = 1;
        // Left empty in the "nothing open" row, where the panel numbers are still set: a current
        // panel alone is not enough to keep a structure.
        s.currentShown.reset();
        // The sentence travels inside the hover result and the bubble's own text fields stay
        // empty, so the "Il pleut." in the expected call can come only from the result.
        if (!word.isEmpty())
            s.currentShown = ShownBubble{HoverResult::word(word, language, std::nullopt, std::nullopt, std::nullopt,
                                                           QStringLiteral("Il pleut.")),
                                         QString(), QString(), QString(), QString()};
        else if (!sentence.isEmpty())
            s.currentShown = ShownBubble{std::nullopt, sentence, QString(), QString(), language};
        LookupTextHost host;
        // The expected answer follows from the calls column: true exactly when the row expects
        // something to reach the store.
        QCOMPARE(host.keepStructure(QStringLiteral("il + pleuvoir")), !calls.isEmpty());
        QCOMPARE(store->calls, calls);
    }

    // Where the sentence's panel is: current, pinned aside for an AI
    // analysis (its links are read there), or gone.
    void thePanelMustStillBeShown_data()
    {
        // A QVariant so that a row can say there is no current panel: an invalid one becomes an
        // empty optional below.
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QList<quint64>>("detached");
        QTest::addColumn<bool>("open");
        // The sentence was shown in panel 4 in every row. It counts as open when 4 is the current
        // panel or is among the detached ones; a detached 3 belongs to another bubble.
        QTest::addRow("current") << QVariant(quint64(4)) << QList<quint64>{} << true;
        QTest::addRow("pinned aside") << QVariant() << QList<quint64>{4} << true;
        QTest::addRow("closed") << QVariant() << QList<quint64>{} << false;
        QTest::addRow("closed, another pinned") << QVariant() << QList<quint64>{3} << false;
    }
    void thePanelMustStillBeShown()
    {
        QFETCH(QVariant, current);
        QFETCH(QList<quint64>, detached);
        QFETCH(bool, open);
        LookupState &s = DesktopLookup::shared().state();
        s.sentenceBubble = true;
        s.shownPanel = 4;
        // The number is converted only when there is one, since an invalid variant would otherwise
        // turn into panel 0.
        s.panel = current.isValid() ? std::optional<PanelHost::PanelId>(current.toULongLong()) : std::nullopt;
        s.detached = detached;
        s.currentShown = ShownBubble{std::nullopt, QStringLiteral("Il pleut."), QString(), QString(), QStringLiteral("fr")};
        LookupTextHost host;
        QCOMPARE(host.openSentenceKey().has_value(), open);
        // Keeping has to agree with the key: once the panel is gone, the sentence left in the
        // state must not be kept.
        QCOMPARE(host.keepForSentence(QStringLiteral("pluie")), open);
        // The other tests do not set this list, and the state is shared with them.
        s.detached.clear();
    }

    // A refusing store is reported as nothing kept.
    void aRefusingStoreKeepsNothing()
    {
        // Everything needed for keeping is in place, so the store's refusal is the one reason left
        // for a false answer.
        LookupState &s = DesktopLookup::shared().state();
        s.sentenceBubble = true;
        s.panel = 1;
        s.shownPanel = 1;
        s.currentShown = ShownBubble{std::nullopt, QStringLiteral("你好吗"), QString(), QString(), QStringLiteral("zh")};
        store->keepSucceeds = false;
        LookupTextHost host;
        QVERIFY(!host.keepForSentence(QStringLiteral("how are you")));
        // The fake serves the whole run, so it is set back to accepting.
        store->keepSucceeds = true;
    }
};

QTEST_MAIN(LookupTextHostTest)
#include "tst_lookuptexthost.moc"
