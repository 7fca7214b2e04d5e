/*
 * Runs short scripts of region-capture calls through two implementations of RegionTextSink and
 * checks that both leave the same result for the user. Each script is a list of "name:text" steps
 * that step() turns into calls on the sink. For the recorder, seenInRecord() works out the outcome
 * from the logged calls; for the real lookup, seenInLookup() reads the panels and toasts. Both
 * produce the same "bubble: " and "toast: " lines, so a single expected list serves both kinds.
 */
#include "lookupfakes.h"
#include "lookupregionsink.h"
#include "screen/recordingregionsink.h"
#include "testplatform.h"

#include <QTest>
#include <memory>

// The region capture's port to the lookup, one table run against the capture
// tests' recorder and against the program's adapter over a real lookup. What
// the user is shown is read from the lookup's bubbles and toasts, and from
// the recorder's calls as the capture's tests read them: the bubble of the
// last word or sentence, closed by either close unless it was opened after a
// "pin next".
class RegionSinkContractTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;

    // Replays the log as a small state machine: one bubble at most, whether it is pinned, and
    // whether the next one will be. A later word or sentence overwrites the bubble before it.
    static QStringList seenInRecord(const RecordingRegionSink &sink)
    {
        QString bubble;
        bool pinNext = false;
        bool pinned = false;
        QStringList toasts;
        for (const QString &call : sink.calls) {
            if (call == u"close unpinned") {
                if (!pinned)
                    bubble.clear();
            } else if (call == u"close, pin next") {
                // This close ignores the pin, so a second capture can replace the pinned bubble of
                // the first.
                bubble.clear();
                pinNext = true;
            } else if (call.startsWith(u"word: ") || call.startsWith(u"sentence: ")) {
                // Drops the leading label up to the first space, then anything after " | ":
                // "sentence: Il pleut. | more" gives "Il pleut.".
                bubble = call.section(u' ', 1).section(QStringLiteral(" | "), 0, 0);
                // The request is used up by the bubble that takes it, so a bubble opened
                // afterwards without a new request is unpinned.
                pinned = std::exchange(pinNext, false);
            } else if (call.startsWith(u"toast: ")) {
                toasts << call.mid(7);
            }
        }
        // Bubble first, then toasts in call order, as in seenInLookup(); the lists are compared
        // element by element.
        QStringList out;
        if (!bubble.isEmpty())
            out << QStringLiteral("bubble: ") + bubble;
        for (const QString &t : toasts)
            out << QStringLiteral("toast: ") + t;
        return out;
    }

    static QStringList seenInLookup(LookupRig &rig)
    {
        rig.tasks->drain();
        QStringList out;
        for (const FakePanels::Panel &p : rig.panels->panels)
            out << QStringLiteral("bubble: ") + (p.result ? p.result->text : p.sentence);
        for (const QString &t : rig.toastTexts())
            out << QStringLiteral("toast: ") + t;
        return out;
    }

    // Cuts at the first colon only, so the text may hold others. "close" and "pinnext" carry no
    // text, and an unknown name does nothing, so a misspelt step goes unreported.
    static void step(RegionTextSink &sink, const QString &op)
    {
        const QString name = op.section(u':', 0, 0);
        const QString text = op.section(u':', 1);
        const QPointF start(400, 300);
        if (name == u"word")
            sink.lookupText(text, start);
        else if (name == u"sentence")
            sink.showSentenceBubble(text, text + QStringLiteral(" Et puis ?"), start);
        else if (name == u"toast")
            sink.toast(text);
        else if (name == u"close")
            sink.closeUnpinnedBubble();
        else if (name == u"pinnext")
            sink.closeBubbleAndPinNext();
    }

private slots:
    void initTestCase() { m_platform.install(); }

    void contract_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("seen");
        const struct
        {
            const char *name;
            QStringList steps;
            QStringList seen;
        } cases[] = {
            {"a toast", {"toast:Aucun texte reconnu"}, {"toast: Aucun texte reconnu"}},
            {"a sentence", {"sentence:Il pleut."}, {"bubble: Il pleut."}},
            {"a word", {"word:Bonjour"}, {"bubble: Bonjour"}},
            {"a sentence closed as a capture begins", {"sentence:Il pleut.", "close"}, {}},
            {"the region's bubble stays pinned", {"pinnext", "sentence:Il pleut.", "close"}, {"bubble: Il pleut."}},
            {"a second capture replaces the first", {"pinnext", "sentence:Il pleut.", "pinnext", "word:Bonjour"},
             {"bubble: Bonjour"}},
        };
        for (const char *kind : {"recorder", "lookup"})
            for (const auto &c : cases)
                QTest::addRow("%s: %s", kind, c.name) << QString::fromLatin1(kind) << c.steps << c.seen;
    }
    void contract()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, seen);
        if (kind == u"recorder") {
            RecordingRegionSink sink;
            for (const QString &op : steps)
                step(sink, op);
            QCOMPARE(seenInRecord(sink), seen);
            return;
        }
        LookupRig rig;
        // "Bonjour" must be known and guessed as French, or the word steps would end in a toast
        // instead of a bubble.
        rig.dictionary->words[QStringLiteral("fr")].insert(QStringLiteral("Bonjour"), frWord(QStringLiteral("Bonjour")));
        rig.dictionary->enOrFrGuess.insert(QStringLiteral("Bonjour"), QStringLiteral("fr"));
        LookupRegionSink sink([&rig]() -> Lookup & { return *rig.lookup; });
        for (const QString &op : steps) {
            step(sink, op);
            // Queued work is finished before the next step, so a following "close" or "pinnext"
            // meets the bubble already on screen.
            rig.tasks->drain();
        }
        QCOMPARE(seenInLookup(rig), seen);
    }
};

QTEST_GUILESS_MAIN(RegionSinkContractTest)
#include "tst_regionsinkcontract.moc"
