/*
 * Checks that a ConceptPromptContext, once installed in AIServices, adds a place line and a
 * related-words line to the prompt that Grammar::conceptPrompt builds. The prompt function is not
 * handed the context: it reaches it through the installed services, so each prompt test installs
 * its own context first. A last test calls the context directly, to see which pieces it takes from
 * the context it wraps and which it gives itself.
 */
#include "aiservices.h"
#include "conceptpromptcontext.h"
#include "conceptwords.h"
#include "testplatform.h"
#include "wordtasks.h"

#include <QTest>

namespace {

// What the work context would add: its own pieces, kept by the concept pieces.
class WorkPieces : public PromptContext
{
public:
    // Puts the text in the result, so the test can see that the argument came through the wrapper
    // unchanged.
    QString explanationContext(const QString &text) const override { return QStringLiteral("[work:") + text + u']'; }
    QString currentSourceTitle() const override { return QStringLiteral("Frieren"); }
    // A marker that must not come out: the wrapper has to answer with its own words line instead
    // of asking the context it wraps.
    QString conceptWordsPrompt(const QString &, const QString &) const override { return QStringLiteral("[not me]"); }
};

// Starts with a line break because the piece is joined straight onto the text before it.
const QString kPlace = QStringLiteral("\n[place line]");

} // namespace

// The concept explanation's prompt asks for the related-words line and the
// place line once the program registers their pieces.
class ConceptPromptContextTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;

    // Installs a fresh AIServices with nothing but the context set, so no service from an earlier
    // test remains.
    static void installContext(std::shared_ptr<const PromptContext> context)
    {
        AIServices s;
        s.context = std::move(context);
        AIServices::install(std::move(s));
    }

private slots:
    void initTestCase() { platform.install(); }
    // Puts default services back, so the last test's context does not stay installed after the
    // run.
    void cleanupTestCase() { AIServices::install(AIServices{}); }

    void conceptPromptEndsWithTheWordsLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lang");
        QTest::addRow("Chinese") << QStringLiteral("回收") << QStringLiteral("zh");
        QTest::addRow("French") << QStringLiteral("entropie") << QStringLiteral("fr");
        QTest::addRow("Japanese") << QStringLiteral("電車") << QStringLiteral("ja");
    }

    void conceptPromptEndsWithTheWordsLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, lang);
        installContext(std::make_shared<ConceptPromptContext>(kPlace));
        const QString p = Grammar::conceptPrompt(text, QString(), lang, QString());
        const QString words = ConceptWords::prompt(text, lang);
        // Makes sure the words line has text: with an empty one, the search below would be
        // satisfied by the place line alone.
        QVERIFY(words.startsWith(QStringLiteral("\nAjoute enfin une ligne qui commence par « 📚 »")));
        // The place line, then the words line, right after the answer's own rules.
        const qsizetype at = p.indexOf(kPlace + words);
        // Rejects both -1, when the two lines are missing or not next to each other, and 0, when
        // nothing stands before them.
        QVERIFY2(at > 0, qPrintable(p));
        // left(at) is the prompt up to the place line, so its end is the last of the answer's own
        // rules.
        QVERIFY(p.left(at).endsWith(QStringLiteral("écris « incertain ».")));
    }

    void withoutThePiecesThePromptHasNeither()
    {
        // The base context serves as the control: the same call with it must yield neither line.
        installContext(std::make_shared<PromptContext>());
        const QString p = Grammar::conceptPrompt(QStringLiteral("回收"), QString(), QStringLiteral("zh"), QString());
        QVERIFY(!p.contains(QStringLiteral("📚")));
        QVERIFY(!p.contains(kPlace));
    }

    // The other subsystems' pieces pass through; the words line is this one's.
    void keepsTheOtherPieces()
    {
        const ConceptPromptContext c(kPlace, std::make_shared<WorkPieces>());
        QCOMPARE(c.explanationContext(QStringLiteral("x")), QStringLiteral("[work:x]"));
        QCOMPARE(c.currentSourceTitle(), QStringLiteral("Frieren"));
        QCOMPARE(c.placeInstruction(), kPlace);
        QCOMPARE(c.conceptWordsPrompt(QStringLiteral("chat"), QStringLiteral("fr")),
                 ConceptWords::prompt(QStringLiteral("chat"), QStringLiteral("fr")));
        // Built without a context to wrap, it must still answer, with empty strings.
        const ConceptPromptContext alone{QString()};
        QCOMPARE(alone.explanationContext(QStringLiteral("x")), QString());
        QCOMPARE(alone.placeInstruction(), QString());
    }
};

QTEST_GUILESS_MAIN(ConceptPromptContextTest)
#include "tst_conceptpromptcontext.moc"
