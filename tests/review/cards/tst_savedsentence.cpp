/*
 * Checks when SavedSentence recalls the sentence kept with a word, and how it words the caption
 * above it. For the first, each row fills a store and gives the headword and the sentence on
 * screen; the result is either the kept entry or nothing. For the second, the caption is built
 * from the entry's source, the interface language and an emoji lookup passed in as a function.
 */
#include "reviewfixture.h"
#include "savedsentence.h"

#include <QtTest>

using namespace ReviewFixture;

namespace {

// Builds on the fixture's word and sets the two fields these tests turn on. A null source means
// the sentence comes from no named work.
SavedWord keptWith(const QString &text, const QString &context, std::optional<QString> source = std::nullopt)
{
    SavedWord w = word(text);
    w.context = context;
    w.source = std::move(source);
    return w;
}

} // namespace

// Which kept sentence the bubble recalls for a word looked up again, and the
// caption over it.
class SavedSentenceTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform; // the rows are made before the test functions run

private slots:
    // Must come before the data functions, which already build saved words for their rows.
    void initTestCase() { m_platform.install(); }

    void entryToShow_data()
    {
        QTest::addColumn<QList<SavedWord>>("kept");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("headword");
        QTest::addColumn<QString>("onScreen");
        QTest::addColumn<QString>("shown"); // the recalled sentence; empty: no line
        const QString sentence = QStringLiteral("Le chat dort sur le canapé.");
        const QList<SavedWord> chat{keptWith(QStringLiteral("chat"), sentence)};
        QTest::addRow("kept, read elsewhere") << chat << true << "chat" << "Un chat noir passe." << sentence;
        // Recalling the sentence the reader is looking at would add nothing, so no entry comes
        // back.
        QTest::addRow("the very sentence on screen") << chat << true << "chat" << sentence << "";
        // Containing the kept sentence is enough, the two need not be equal: "Regarde. " in front
        // still counts as the same sentence.
        QTest::addRow("the screen's sentence holds the kept one")
            << chat << true << "chat" << (QStringLiteral("Regarde. ") + sentence) << "";
        // The store does hold "chat" here, so it is the saved flag alone that stops the recall.
        QTest::addRow("not kept") << chat << false << "chat" << "Un chat noir passe." << "";
        QTest::addRow("kept without a sentence")
            << QList<SavedWord>{keptWith(QStringLiteral("chat"), QString())} << true << "chat" << "Un chat." << "";
        // A context that is just the word itself tells the reader nothing, and is treated like a
        // missing one.
        QTest::addRow("kept with the word as its sentence")
            << QList<SavedWord>{keptWith(QStringLiteral("chat"), QStringLiteral("chat"))} << true << "chat"
            << "Un chat." << "";
        // The headword is matched without regard to case: "chat" finds the entry saved as "Chat".
        QTest::addRow("kept with a capital, looked up in lower case")
            << QList<SavedWord>{keptWith(QStringLiteral("Chat"), sentence)} << true << "chat" << "Un chat." << sentence;
        QTest::addRow("another word kept") << chat << true << "chien" << "Un chien." << "";
    }
    void entryToShow()
    {
        QFETCH(QList<SavedWord>, kept);
        QFETCH(bool, saved);
        QFETCH(QString, headword);
        QFETCH(QString, onScreen);
        QFETCH(QString, shown);
        ReviewSetup setup;
        const WordStore &store = setup.with(kept);
        const std::optional<SavedWord> entry = SavedSentence::entryToShow(saved, headword, onScreen, store);
        // No entry is read as an empty string, so that one column can express both outcomes.
        QCOMPARE(entry ? entry->context : QString(), shown);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("uiLang");
        QTest::addColumn<QString>("source"); // empty: none
        QTest::addColumn<QString>("emoji");
        QTest::addColumn<QString>("caption");
        // The lookup would return an emoji here, but without a source there is no work to put it
        // beside.
        QTest::addRow("no work") << "fr" << "" << "🎬" << "Ta phrase :";
        QTest::addRow("a work with its emoji") << "fr" << "Amélie" << "🎬"
                                               << "Ta phrase · 🎬 Amélie :";
        // An empty emoji must leave no extra space between the dot and the title.
        QTest::addRow("a work without an emoji") << "fr" << "Amélie" << ""
                                                 << "Ta phrase · Amélie :";
        // The colon follows the language too: French puts a space before it, English doesn't.
        QTest::addRow("English interface") << "en" << "" << "" << "Your sentence:";
    }
    void caption()
    {
        QFETCH(QString, uiLang);
        QFETCH(QString, source);
        QFETCH(QString, emoji);
        QFETCH(QString, caption);
        ReviewSetup setup;
        // caption() takes no language argument, so the row's language goes through the platform's
        // defaults, before the call.
        Platform::get().defaults->setString(QStringLiteral("uiLang"), uiLang);
        SavedWord w = keptWith(QStringLiteral("chat"), QStringLiteral("Le chat dort."),
                               source.isEmpty() ? std::nullopt : std::optional<QString>(source));
        // The lookup ignores the title it is given and returns the row's emoji, which keeps the
        // test apart from any real table of works.
        QCOMPARE(SavedSentence::caption(w, [emoji](const QString &) { return emoji; }), caption);
    }
};

QTEST_GUILESS_MAIN(SavedSentenceTest)
#include "tst_savedsentence.moc"
