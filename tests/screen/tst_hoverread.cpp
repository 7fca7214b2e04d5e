/*
 * Drives the hover read from a point on the screen to the word found there, with fakes for the
 * accessibility tree, the pixel recognition, the permission to capture and the clock. Most tests
 * script one text element, derive a point from a character offset, then call HoverLookup::axText,
 * read or lookup and compare the text, the index, the result key or the trace line in the debug
 * log. Pixel recognition is replaced by stages that record what they were asked or hold the read
 * until released, so a test can tell whether the pixels were reached at all. HoverServices,
 * OcrStage, DebugLog and the last word's place are shared across the process, which is why init()
 * resets part of them and tests that install a desktop factory take it out at their end.
 */
#include "accessibilityfakes.h"
#include "debuglog.h"
#include "hoverlookup.h"
#include "ocrstage.h"
#include "restpoint.h"
#include "screenfixture.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <climits>

namespace {

// Points given to read and lookup count y up from the bottom of the screen, while elements and the
// recognition stage count it down from the top. This height converts between the two: a rest at y
// reaches the stage as kScreenHeight - y.
constexpr double kScreenHeight = kFakeScreenHeight;

// Answers what it is told and records how it was asked.
class ScriptedOcrStage : public OcrStage
{
public:
    // The dictionary and the snapshot are ignored: what matters to the tests is which passes were
    // asked, in which order, and at which point and scale. A stage that was never called keeps
    // askedPasses empty, and the tests rely on that to show that no pixels were read.
    Outcome lookupOCR(const QStringList &passes, QPointF point, double scale, const CEDict &, const Snapshot &) override
    {
        askedPasses = passes;
        askedPoint = point;
        askedScale = scale;
        return outcome;
    }
    // Left at its default, it stands for a recognition that found nothing.
    Outcome outcome;
    QStringList askedPasses;
    QPointF askedPoint;
    double askedScale = 0;
};

// A recognition stage that holds each read until the test lets it go, as
// a slow pixel read does (models loading, a loaded machine). Its reads run
// on the hover read's own threads.
class HeldOcrStage : public OcrStage
{
public:
    // Two semaphores make the overlap certain without sleeping: `started` tells the test that a
    // read has reached the pixels, `proceed` keeps that read there until the test lets it go.
    Outcome lookupOCR(const QStringList &, QPointF, double, const CEDict &, const Snapshot &) override
    {
        started.release();
        proceed.acquire();
        // The word's place is written after the hold, as late as a slow read would write it. A
        // read set aside in the meantime must not let this place replace the one a newer read has
        // left.
        HoverLookup::setLastWordRect(wordRect);
        // Counted after the hold, so `reads` stays 0 as long as a read is still waiting. It is
        // atomic because the test's thread looks at it while the reading threads add to it.
        ++reads;
        return outcome;
    }
    QSemaphore started;
    QSemaphore proceed;
    std::atomic<int> reads{0};
    QRectF wordRect;
    Outcome outcome;
};

// Kept outside the test class because qInstallMessageHandler takes a plain function, which can
// carry no pointer to the test object.
QStringList messages;
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// The trace lines of the log, without their time.
QStringList traceLines()
{
    // The section runs from the first double blank to the end of the line, so a later double blank
    // in the trace itself, as in "AX vide ;  → rien", is kept whole.
    QStringList lines;
    for (const QString &line : DebugLog::recent().split(u'\n', Qt::SkipEmptyParts))
        lines << line.section(QStringLiteral("  "), 1);
    return lines;
}

} // namespace

// The fixture, the desktop and the probe live as long as the whole run, so what one row changes in
// them is seen by the next unless init() puts it back.
class HoverReadTest : public QObject
{
    Q_OBJECT

    ScreenFixture f;
    // With no element set, it stands for a screen with no text under the pointer.
    FakeAccessibleDesktop desktop;
    // Shared with HoverServices, so a test changes the answer of the installed probe just by
    // writing to this one.
    std::shared_ptr<FakeScreenCaptureProbe> probe = std::make_shared<FakeScreenCaptureProbe>();

    // One element holding `text`, with the fake's defaults for everything else; tests then change
    // only the fields their case is about.
    static FakeTextElement::Script line(const QString &text)
    {
        FakeTextElement::Script s;
        s.text = text;
        return s;
    }

    // A fresh permission check at the next read.
    void forgetPermission() { f.platform.clock->advance(HoverLookup::kCaptureRecheckMs + 1000); }

private slots:
    void initTestCase()
    {
        f.frenchLexicon << QStringLiteral("venir");
        f.install();
        // Each service is set on its own; the fixture's stay.
        HoverServices::update([](HoverServices &s) { s.firstScreenHeight = [] { return std::optional(kScreenHeight); }; });
        HoverServices::update([this](HoverServices &s) { s.captureProbe = probe; });
        // These services must all be there at once: an update that replaced the whole set instead
        // of one member would lose what the fixture had installed.
        QVERIFY(HoverServices::get()->frenchLexiconHas);
        QVERIFY(HoverServices::get()->recognizer);
        QVERIFY(HoverServices::get()->firstScreenHeight);
    }

    // Qt Test calls this before each data row, not only before each test function. Clearing the
    // log here is what lets the tests count trace lines exactly.
    void init()
    {
        DebugLog::clearForTesting();
        OcrStage::install(nullptr);
        desktop.element.reset();
        probe->allowed = true;
        // The permission's answer is remembered for a while, so setting the probe back is not
        // enough: a row that refused capture would still be felt in the next one. Moving the clock
        // past the recheck delay makes the next read ask the probe again.
        forgetPermission();
    }

    // The expected window reaches 200 characters to each side of the pointer, cut at the text's
    // ends, and `index` is the pointer's place inside that window. Window bounds count whole
    // characters, the index counts UTF-16 units.
    void axTextReadsAWindowAroundThePointer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");          // character under the point
        QTest::addColumn<QPointF>("nudge");   // from the character's centre
        QTest::addColumn<bool>("reportsCount");
        QTest::addColumn<int>("shortBy");
        QTest::addColumn<int>("windowStart"); // characters; -1 when nothing is read
        QTest::addColumn<int>("windowEnd");
        QTest::addColumn<int>("index");       // UTF-16
        const QString longText = QString(10000, u'a');
        const QString longer = QString(5100, u'b');
        QTest::addRow("centre of a character") << "Il pleut. Viens vite !" << 10 << QPointF() << true << 0 << 0 << 22 << 10;
        // The element answers the character at `at` for a point beside it.
        QTest::addRow("within 2 px outside its bounds")
            << "Il pleut. Viens vite !" << 10 << QPointF(6.5, 0) << true << 0 << 0 << 22 << 10;
        // By the row names, 6.5 px from the centre is still within the 2 px margin and 8 px is 3
        // px outside, which puts the character's edge 5 px from its centre.
        QTest::addRow("3 px outside its bounds") << "Il pleut." << 2 << QPointF(8, 0) << true << 0 << -1 << -1 << -1;
        // Offset 14 lies beyond the 9 characters of the text, so the point falls on the blank
        // after them.
        QTest::addRow("blank right of the line") << "Il pleut." << 14 << QPointF() << true << 0 << -1 << -1 << -1;
        // 150 - 200 is below zero, so the window starts at 0 and ends at 150 + 200 = 350; the
        // index stays 150.
        QTest::addRow("offset 150 of 10,000") << longText << 150 << QPointF() << true << 0 << 0 << 350 << 150;
        // The window starts at 5000 - 200 = 4800. Its end would be 5200, but the reported count
        // stops it at 5100.
        QTest::addRow("offset 5,000 of 5,100 with its count") << longer << 5000 << QPointF() << true << 0 << 4800 << 5100 << 200;
        // Without a count the end stays at 5200, beyond the 5100 characters there are. The text
        // that comes back is then shorter than the window and must still be accepted.
        QTest::addRow("no count: 200 past the pointer") << longer << 5000 << QPointF() << false << 0 << 4800 << 5200 << 200;
        QTest::addRow("text shorter than asked") << "Il pleut." << 8 << QPointF() << true << 2 << -1 << -1 << -1;
        // The two letters before the blank take two UTF-16 units each, so character 3, the "c",
        // stands at index 2 + 2 + 1 = 5.
        QTest::addRow("characters beyond 16 bits before the pointer: UTF-16 index")
            << QStringLiteral("𝔸𝔹 chat") << 3 << QPointF() << true << 0 << 0 << 7 << 5;
    }

    // Calls axText directly with a desktop that serves a single element, so only the choice of the
    // window and the check of the character's bounds are at work, without dictionary, pixels or
    // trace.
    void axTextReadsAWindowAroundThePointer()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QPointF, nudge);
        QFETCH(bool, reportsCount);
        QFETCH(int, shortBy);
        QFETCH(int, windowStart);
        QFETCH(int, windowEnd);
        QFETCH(int, index);
        FakeTextElement::Script s = line(text);
        s.reportsCount = reportsCount;
        s.shortTextBy = shortBy;
        // For a nudged point the element is made to name the character at `at` even though the
        // point lies outside it. The reader must then compare the point with the character's
        // bounds itself, and accept or refuse by the distance.
        if (!nudge.isNull())
            s.offsetAnswer = at;
        struct One : AccessibleDesktop
        {
            FakeTextElement *e;
            std::unique_ptr<AccessibleTextElement> textElementAt(QPointF) override
            {
                // Ownership passes to the reader at the first request and the pointer is cleared,
                // so a second request gets null instead of an element already deleted. `kept` must
                // not be used once axText has run.
                return std::unique_ptr<AccessibleTextElement>(std::exchange(e, nullptr));
            }
            QString frontmostApplicationName() override { return {}; }
        };
        auto *kept = new FakeTextElement(s);
        One one;
        one.e = kept;
        // The middle of cell `at` on a single row: the formula knows nothing of line breaks, so it
        // suits only texts without them.
        const QPointF point = QPointF(s.origin.x() + (at + 0.5) * s.cell.width(), s.origin.y() + 10) + nudge;
        // Cleared first, so that a place found afterwards can only come from this read.
        HoverLookup::setLastWordRect(std::nullopt);
        const auto read = HoverLookup::axText(point, one);
        if (windowStart < 0) {
            QVERIFY(!read);
            return;
        }
        QVERIFY(read);
        // The window counts characters, so the text is cut as UCS-4; cutting the QString directly
        // would go wrong after a character that takes two UTF-16 units.
        const QList<uint> chars = text.toUcs4();
        QCOMPARE(read->text, QString::fromUcs4(reinterpret_cast<const char32_t *>(chars.constData()) + windowStart,
                                                std::min<int>(windowEnd, chars.size()) - windowStart));
        QCOMPARE(read->index, index);
        QVERIFY(HoverLookup::lastWordRect());
        // The same 2 px as the reader's margin: a point nudged just outside the character counts
        // as on it.
        QVERIFY(HoverLookup::lastWordRect()->adjusted(-2, -2, 2, 2).contains(point));
    }

    void axWebTextReadsTheLineUnderThePointer_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("at");
        QTest::addColumn<bool>("lineFails");
        QTest::addColumn<QString>("line"); // empty when nothing is read
        QTest::addColumn<int>("index");
        // "Titre" and its line break take offsets 0 to 5, so the second line starts at 6. Offset
        // 16 is then its character 10, the "V" of "Viens", 15 the blank before it, 14 the full
        // stop, and 30 falls in the line of three blanks.
        const QString page = QStringLiteral("Titre\nIl pleut. Viens vite !\n   \nfin");
        // The line comes with its line break, and the index counts from the line's start: 16 - 6 =
        // 10.
        QTest::addRow("a word of the second line") << page << 16 << false << "Il pleut. Viens vite !\n" << 10;
        QTest::addRow("the blank between two words") << page << 15 << false << QString() << -1;
        QTest::addRow("punctuation") << page << 14 << false << QString() << -1;
        QTest::addRow("a line of blanks") << page << 30 << false << QString() << -1;
        QTest::addRow("Han character") << QStringLiteral("我在图书馆看书。") << 2 << false << "我在图书馆看书。" << 2;
        // Without the line's start the index cannot be worked out. Falling back to 0 would answer
        // "Il" for a pointer on "Viens", so the read must give nothing.
        QTest::addRow("the line's start unknown: nothing, not its first word") << page << 16 << true << QString() << -1;
    }

    void axWebTextReadsTheLineUnderThePointer()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(bool, lineFails);
        QFETCH(QString, line);
        QFETCH(int, index);
        // The fetched `line` hides the member function of the same name, hence `this->`.
        FakeTextElement::Script s = this->line(text);
        s.web = true;
        s.failsLine = lineFails;
        desktop.element = s;
        // A second element built from the same script gives the character's bounds, because a text
        // with line breaks has several rows and the point cannot be computed from the offset
        // alone.
        FakeTextElement probeElement(s);
        const auto rect = probeElement.characterExtents(at);
        QVERIFY(rect);
        HoverLookup::setLastWordRect(std::nullopt);
        const auto read = HoverLookup::axText(rect->center(), desktop);
        if (line.isEmpty()) {
            QVERIFY(!read);
            // A refused read must leave no place behind either, or a bubble could be set beside a
            // character that gave no text.
            QVERIFY(!HoverLookup::lastWordRect());
            return;
        }
        QVERIFY(read);
        QCOMPARE(read->text, line);
        QCOMPARE(read->index, index);
        // The character's bounds, as for native text: the bubble goes beside the line.
        QCOMPARE(HoverLookup::lastWordRect(), rect);
    }

    // A page's paragraph is read one visual line at a time: a sentence that
    // the line's end cuts goes on in the lines below, up to its end.
    void axWebTextReadsOnWhileTheSentenceWraps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrap"); // characters a row holds
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("sentence");
        const QString chinese = QStringLiteral("我在图书馆看书，回家的路上很安静。");
        // Cut after 8 characters, the first row ends at the comma. That does not end the sentence,
        // so reading goes on until the 。 at offset 16.
        QTest::addRow("a Chinese sentence over two lines") << chinese << 8 << 5 << chinese << chinese;
        // Offset 10 is the third character of the second row. The read starts at that row and does
        // not go back, so the sentence begins there too, although it really started a row above.
        QTest::addRow("on the second line: from that line")
            << chinese << 8 << 10 << QStringLiteral("回家的路上很安静。") << QStringLiteral("回家的路上很安静。");
        // The first 8 characters end with 。, so the next row is not fetched.
        QTest::addRow("a line that ends its sentence") << QStringLiteral("我在图书馆看书。回家的路上很安静。") << 8 << 5
                                                       << QStringLiteral("我在图书馆看书。") << QStringLiteral("我在图书馆看书。");
        // Rows of 12: "Il pleut et ", "nous restons", " ici. Fin.".
        QTest::addRow("words over three lines")
            << QStringLiteral("Il pleut et nous restons ici. Fin.") << 12 << 3
            << QStringLiteral("Il pleut et nous restons ici. Fin.") << QStringLiteral("Il pleut et nous restons ici.");
        // With wrap 0 the rows end only at line breaks. A line break ends the paragraph even
        // without a full stop; the text read keeps it, the sentence drops it.
        QTest::addRow("the paragraph's end") << QStringLiteral("我在图书馆看书\n回家的路上很安静。") << 0 << 5
                                             << QStringLiteral("我在图书馆看书\n") << QStringLiteral("我在图书馆看书");
    }

    void axWebTextReadsOnWhileTheSentenceWraps()
    {
        QFETCH(QString, text);
        QFETCH(int, wrap);
        QFETCH(int, at);
        FakeTextElement::Script s = line(text);
        s.web = true;
        s.wrapColumns = wrap;
        desktop.element = s;
        const auto rect = FakeTextElement(s).characterExtents(at);
        QVERIFY(rect);
        const auto read = HoverLookup::axText(rect->center(), desktop);
        QVERIFY(read);
        QTEST(read->text, "read");
        // Compares the characters rather than the numbers, because the index counts from the start
        // of the text read: in the row that begins on the second line, offset 10 becomes index 2.
        QCOMPARE(read->text.at(read->index), text.at(at));
        QTEST(HoverLookup::sentenceRange(read->text, read->index), "sentence");
        // The bubble goes beside the character under the pointer.
        QCOMPARE(HoverLookup::lastWordRect(), rect);
    }

    // The three counts follow one another, and the first request past them all gets the text. For
    // 2 requests without an element and then 5 without text, the 8th request succeeds.
    void anApplicationSilentAtFirstContactIsAskedAgain_data()
    {
        QTest::addColumn<bool>("there");        // an application on the accessibility bus under the point
        QTest::addColumn<bool>("askedBefore");  // one read answered before it turned silent
        QTest::addColumn<int>("unanswered");    // its first requests that time out
        QTest::addColumn<int>("silentRequests"); // then those answered with no element
        QTest::addColumn<int>("barren");        // then those answered with an element without its text
        QTest::addColumn<bool>("read");
        QTest::addColumn<int>("requests");      // -1: several, within the patience
        QTest::addRow("answers at once: asked once") << true << false << 0 << 0 << 0 << true << 1;
        QTest::addRow("answers the second request") << true << false << 0 << 1 << 0 << true << 2;
        QTest::addRow("answers a few requests later") << true << false << 0 << 4 << 0 << true << 5;
        QTest::addRow("never answers: pixels after the patience") << true << false << 0 << INT_MAX << 0 << false << -1;
        // The earlier successful read counts as the first request and the silent one as the
        // second: an application that has answered once is not waited for again.
        QTest::addRow("answered before, silent now: asked once") << true << true << 0 << INT_MAX << 0 << false << 2;
        // Under load the first request may time out while the tree is built.
        QTest::addRow("late, then no element, then answers") << true << false << 1 << 3 << 0 << true << 5;
        QTest::addRow("late a few times, then answers") << true << false << 4 << 0 << 0 << true << 5;
        // The document is there before its text.
        QTest::addRow("a document without its text first") << true << false << 0 << 0 << 3 << true << 4;
        QTest::addRow("no element, then a document without its text") << true << false << 0 << 2 << 5 << true << 8;
        QTest::addRow("a document never given its text: pixels after the patience")
            << true << false << 0 << 0 << INT_MAX << false << -1;
        // A window of no application on the bus: nothing to wait for.
        QTest::addRow("no application there: asked once") << false << false << 0 << 0 << 0 << false << 1;
    }

    // The desktop is local and new for each row, so its request count starts at 0 and the expected
    // numbers can be exact.
    void anApplicationSilentAtFirstContactIsAskedAgain()
    {
        QFETCH(bool, there);
        QFETCH(bool, askedBefore);
        QFETCH(int, unanswered);
        QFETCH(int, silentRequests);
        QFETCH(int, barren);
        QFETCH(bool, read);
        QFETCH(int, requests);
        FakeTextElement::Script s = line(QStringLiteral("我在图书馆看书。"));
        s.web = true;
        FakeAccessibleDesktop silent;
        if (there)
            silent.element = s;
        // Worked out from the script rather than from the desktop, so the point is known even in
        // the row where no application is there.
        const QRectF rect = FakeTextElement(s).characterExtents(2).value_or(QRectF());
        if (askedBefore) {
            QVERIFY(HoverLookup::axText(rect.center(), silent));
            QCOMPARE(silent.requests, 1);
        }
        // The fake counts each kind of answer up to a request number.
        const auto upTo = [](int before, int more) { return more > INT_MAX - before ? INT_MAX : before + more; };
        // The fake wants limits that add up. One late request and then three without an element
        // become limits 1 and 4, so the fifth answers. INT_MAX stands for "for ever", and upTo
        // stops there because adding to it would overflow.
        silent.unansweredRequests = unanswered;
        silent.silentRequests = upTo(unanswered, silentRequests);
        silent.barrenRequests = upTo(silent.silentRequests, barren);
        QElapsedTimer took;
        took.start();
        const auto text = HoverLookup::axText(rect.center(), silent);
        const qint64 elapsed = took.elapsed();
        QCOMPARE(bool(text), read);
        if (read)
            QCOMPARE(text->index, 2);
        if (requests >= 0) {
            QCOMPARE(silent.requests, requests);
        } else {
            // Asked again in growing pauses, never in a busy loop.
            QVERIFY2(silent.requests > 3 && silent.requests <= 1 + HoverLookup::kFirstContactPatienceMs / 10,
                     qPrintable(QString::number(silent.requests)));
            QVERIFY2(elapsed >= HoverLookup::kFirstContactPatienceMs, qPrintable(QString::number(elapsed)));
        }
        // The patience is bounded, whatever the answer.
        QVERIFY2(elapsed < HoverLookup::kFirstContactPatienceMs + 3000, qPrintable(QString::number(elapsed)));
    }

    // A read that keeps failing goes on to the pixels only after a patience that depends on the
    // kind of element. The two rows with 15 failures show the difference: web content is still
    // waited for, other text has already been given up.
    void aBusyElementIsAskedAgainBeforeThePixels_data()
    {
        QTest::addColumn<bool>("web");
        QTest::addColumn<int>("unanswered");   // the application's first requests that time out
        QTest::addColumn<int>("busyRequests"); // then the element's first requests that fail
        QTest::addColumn<bool>("read");         // through Accessibility; else the pixels are asked
        QTest::addRow("answers at once") << false << 0 << 0 << true;
        QTest::addRow("misses its first request") << false << 0 << 1 << true;
        QTest::addRow("misses a few requests") << false << 0 << 4 << true;
        QTest::addRow("web content misses a few requests") << true << 0 << 4 << true;
        QTest::addRow("never answers: pixels after the patience") << false << 0 << INT_MAX << false;
        QTest::addRow("web content never answers: pixels after the patience") << true << 0 << INT_MAX << false;
        // A loaded machine holds a browser's answers up for over a second.
        QTest::addRow("web content misses requests for over a second") << true << 0 << 15 << true;
        QTest::addRow("misses requests for over a second: pixels") << false << 0 << 15 << false;
        QTest::addRow("the application misses its first request") << false << 1 << 0 << true;
        QTest::addRow("the application misses a few requests, then the element") << false << 3 << 2 << true;
        QTest::addRow("the application never answers: pixels after the patience") << false << INT_MAX << 0 << false;
    }

    // The stage finds nothing here, so an empty key together with recorded passes means that
    // Accessibility was given up and the pixels were asked.
    void aBusyElementIsAskedAgainBeforeThePixels()
    {
        QFETCH(bool, web);
        QFETCH(int, unanswered);
        QFETCH(int, busyRequests);
        QFETCH(bool, read);
        auto ocr = std::make_shared<ScriptedOcrStage>();
        OcrStage::install(ocr);
        FakeTextElement::Script s = line(QStringLiteral("La maison est belle."));
        s.web = web;
        s.busyRequests = busyRequests;
        // Hides the member of the same name, so that no request or state from another row counts
        // here.
        FakeAccessibleDesktop desktop;
        desktop.unansweredRequests = unanswered;
        desktop.element = s;
        Snapshot snapshot;
        snapshot.fr = true;
        snapshot.zh = true;
        QElapsedTimer took;
        took.start();
        const auto result = HoverLookup::read(restPointOf(s, 3), f.dict, 1.0, snapshot, QStringLiteral("Éditeur"),
                                              &desktop);
        const qint64 elapsed = took.elapsed();
        QCOMPARE(result ? result->key() : QString(), read ? QStringLiteral("fr:maison") : QString());
        // The pixels are read only once the element stayed silent.
        QCOMPARE(ocr->askedPasses, read ? QStringList() : QStringList({QStringLiteral("zh"), QStringLiteral("latin")}));
        const qint64 patience = web ? HoverLookup::kBrowserBusyPatienceMs : HoverLookup::kBusyPatienceMs;
        if (!read)
            QVERIFY2(elapsed >= patience, qPrintable(QString::number(elapsed)));
        // The patience is bounded, whatever the answer.
        QVERIFY2(elapsed < patience + 3000, qPrintable(QString::number(elapsed)));
    }

    // The excerpts in the traces hold at most 10 characters and start 3 before the pointer, or at
    // the text's start. For offset 10 of "Il pleut. Viens vite !" that is offsets 7 to 16, "t.
    // Viens v".
    void aReadTracesOneLine_data()
    {
        QTest::addColumn<QString>("text");   // under the pointer; empty: no element
        QTest::addColumn<int>("at");
        QTest::addColumn<QStringList>("langs");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<int>("stage");      // 0 none, 1 answers, 2 finds nothing
        QTest::addColumn<QString>("key");    // empty: no result
        QTest::addColumn<QString>("trace");  // before the time
        QTest::addColumn<QStringList>("passes");
        QTest::addRow("French word through Accessibility")
            << "La maison est belle." << 3 << QStringList{"fr"} << true << 0 << "fr:maison"
            << "[Éditeur] AX «La maison » → fr:maison" << QStringList();
        QTest::addRow("Chinese word through Accessibility")
            << "我是中国人。" << 2 << QStringList{"zh", "fr"} << true << 0 << "zh:中国"
            << "[Éditeur] AX «我是中国人。» → zh:中国" << QStringList();
        QTest::addRow("no text there, no recognition stage")
            << QString() << 0 << QStringList{"zh", "fr"} << true << 0 << QString()
            << "[Éditeur] AX vide ; pas de reconnaissance → rien" << QStringList();
        // The stage is installed and has an answer ready, so the empty list of passes shows that
        // it is the refusal that stops the pixel read.
        QTest::addRow("no text there, capture not allowed")
            << QString() << 0 << QStringList{"fr"} << false << 1 << QString()
            << "[Éditeur] AX vide ; écran non autorisé → rien" << QStringList();
        // Text that Accessibility gives is the text: no pixels are read
        // after it, even where they would answer.
        QTest::addRow("text without a word, no recognition")
            << "12345 67890" << 0 << QStringList{"zh", "th", "ja", "ru", "fr", "pl"} << true << 1 << QString()
            << "[Éditeur] AX «12345 6789» sans résultat → rien" << QStringList();
        QTest::addRow("a word of a language not read, no recognition")
            << "Il pleut. Viens vite !" << 10 << QStringList{"zh", "ru"} << true << 1 << QString()
            << "[Éditeur] AX «t. Viens v» sans résultat → rien" << QStringList();
        // Languages that share the Latin script share one pass: "fr" and "pl" together ask for
        // "latin" once, after the others.
        QTest::addRow("no text there, recognition answers")
            << QString() << 0 << QStringList{"zh", "th", "ja", "ru", "fr", "pl"} << true << 1 << "zh:中国"
            << "[Éditeur] AX vide ; OCR zh «中国» → zh:中国" << QStringList{"zh", "th", "ja", "ru", "latin"};
        QTest::addRow("recognition finds nothing: two blanks before the arrow")
            << QString() << 0 << QStringList{"en"} << true << 2 << QString() << "[Éditeur] AX vide ;  → rien"
            << QStringList{"latin"};
    }

    void aReadTracesOneLine()
    {
        QFETCH(QString, text);
        QFETCH(int, at);
        QFETCH(QStringList, langs);
        QFETCH(bool, allowed);
        QFETCH(int, stage);
        QFETCH(QString, key);
        QFETCH(QString, trace);
        QFETCH(QStringList, passes);
        Snapshot snapshot;
        for (const QString &l : langs) {
            snapshot.zh |= l == u"zh";
            snapshot.fr |= l == u"fr";
            snapshot.en |= l == u"en";
            snapshot.th |= l == u"th";
            snapshot.ja |= l == u"ja";
            snapshot.ru |= l == u"ru";
            snapshot.pl |= l == u"pl";
        }
        // Takes effect at once because init() has just let the remembered permission run out.
        probe->allowed = allowed;
        auto ocr = std::make_shared<ScriptedOcrStage>();
        if (stage == 1)
            ocr->outcome = {HoverResult::chinese(QStringLiteral("中国"), {}, QStringLiteral("中国")),
                            QStringLiteral("OCR zh «中国»")};
        // Stage 2 installs the same object with its default outcome, which finds nothing; stage 0
        // installs none, which the trace reports differently.
        if (stage)
            OcrStage::install(ocr);
        FakeTextElement::Script s = line(text);
        if (!text.isEmpty())
            desktop.element = s;
        // Even an empty script has an origin and a cell size, so rows without text still get a
        // point to rest on.
        const QPointF rest = restPointOf(s, at);

        const auto result = HoverLookup::read(rest, f.dict, 2.0, snapshot, QStringLiteral("Éditeur"), &desktop);
        QCOMPARE(result ? result->key() : QString(), key);
        const QStringList lines = traceLines();
        QCOMPARE(lines.size(), 1);
        // The trace is escaped because its brackets and full stops would be read as a pattern.
        // Only the time stays open, since it differs from run to run.
        QVERIFY2(QRegularExpression(u'^' + QRegularExpression::escape(trace) + QStringLiteral(" · \\d+ ms$"))
                     .match(lines.first())
                     .hasMatch(),
                 qPrintable(lines.first()));
        QCOMPARE(ocr->askedPasses, passes);
        if (stage == 1 && allowed && !passes.isEmpty()) {
            // The stage gets the point with y counted from the top, and the scale unchanged.
            QCOMPARE(ocr->askedPoint, QPointF(rest.x(), kScreenHeight - rest.y()));
            QCOMPARE(ocr->askedScale, 2.0);
        }
    }

    void refusedReadsLeaveNoTrace_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("anyOn");
        QTest::addRow("dictionary not loaded") << false << true;
        QTest::addRow("every language off") << true << false;
    }

    // Both refusals must come before any application is asked, for the direct call as well as for
    // the one through the reading thread.
    void refusedReadsLeaveNoTrace()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, anyOn);
        CEDict unloaded;
        const CEDict &dict = loaded ? f.dict : unloaded;
        desktop.element = line(QStringLiteral("La maison est belle."));
        desktop.requests = 0;
        // A default Snapshot has every language off.
        const Snapshot snapshot = anyOn ? snapshotWith({"fr"}) : Snapshot();
        QVERIFY(!HoverLookup::read(QPointF(130, 690), dict, 1.0, snapshot, QStringLiteral("a"), &desktop));
        QCOMPARE(desktop.requests, 0);

        QObject receiver;
        std::optional<quint64> answered;
        HoverLookup::lookup(QPointF(130, 690), dict, 1.0, snapshot, QStringLiteral("a"), 7, &receiver,
                            [&](quint64 generation, std::optional<HoverResult> r) {
                                answered = generation;
                                QVERIFY(!r);
                            });
        // The callback arrives through the event loop, which QTRY_VERIFY keeps running. Even a
        // refused lookup has to answer with its generation, or its caller would wait for ever.
        QTRY_VERIFY(answered);
        QCOMPARE(*answered, 7u);
        QVERIFY(traceLines().isEmpty());
    }

    void theExcerptIsShortAndOnlyInTheLog()
    {
        // The log file can only be opened for writing if its folder exists.
        QVERIFY(QDir().mkpath(QFileInfo(DebugLog::filePath()).absolutePath()));
        DebugLog::setFileEnabled(true);
        messages.clear();
        const auto previous = qInstallMessageHandler(keepMessage);
        // A secret-looking line read off the screen, a word in the middle.
        const QString text = QString(200, u'x') + QStringLiteral("\nmot de passe: maison hunter2\n") + QString(200, u'y');
        FakeTextElement::Script s = line(text);
        // Cells 1 px wide and 20 px high make the point easy to work out: the second row covers y
        // 120 to 140, so 130 is its middle, and x 14.5 is the middle of the character at offset
        // 14.
        s.origin = QPointF(0, 100);
        s.cell = QSizeF(1, 20);
        desktop.element = s;
        // "maison" starts 14 characters into the second row.
        const auto result = HoverLookup::read(QPointF(14.5, kScreenHeight - 130), f.dict, 1.0, snapshotWith({"fr"}),
                                              QStringLiteral("Éditeur"), &desktop);
        QVERIFY(result);
        // The file is written from a queue; reading it before the queue is empty could miss the
        // line.
        DebugLog::waitForQueue();
        qInstallMessageHandler(previous);
        DebugLog::setFileEnabled(false);
        const QStringList lines = traceLines();
        QCOMPARE(lines.size(), 1);
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("«(.*)»")).match(lines.first());
        QVERIFY(m.hasMatch());
        // Starting 3 characters before "maison", ten characters give "e: maison ", which ends just
        // before "hunter2".
        QVERIFY(m.captured(1).size() <= 10);
        QVERIFY(!m.captured(1).contains(u'\n'));
        QFile file(DebugLog::filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY(written.contains(lines.first()));
        QVERIFY(!written.contains(QStringLiteral("hunter2")));
        // The excerpt may stand in the log and its file, but not in what goes out through Qt's own
        // messages.
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(m.captured(1)), qPrintable(message));
    }

    void lookupAnswersOnTheCallersThreadWithItsGeneration()
    {
        FakeTextElement::Script s = line(QStringLiteral("La maison est belle."));
        // The reader is made on the reading thread by this factory. The script is captured by
        // value, so it does not depend on the test's local variable.
        HoverServices::update([s](HoverServices &services) {
            services.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>([s] {
                auto d = std::make_unique<FakeAccessibleDesktop>();
                d->element = s;
                d->frontmost = QStringLiteral("Lecteur");
                return d;
            });
        });
        QObject receiver;
        QList<std::pair<quint64, QString>> answers;
        const QThread *answeredOn = nullptr;
        const auto done = [&](quint64 generation, std::optional<HoverResult> r) {
            answeredOn = QThread::currentThread();
            answers.append({generation, r ? r->key() : QString()});
        };
        // Without a name, the trace takes the frontmost application from the desktop, "Lecteur";
        // with one, as in the next call, the given name wins.
        HoverLookup::lookup(restPointOf(s, 3), f.dict, 1.0, snapshotWith({"fr"}), std::nullopt, 41, &receiver, done);
        HoverLookup::lookup(restPointOf(s, 14), f.dict, 1.0, snapshotWith({"fr"}), QStringLiteral("Autre"), 42,
                            &receiver, done);
        QTRY_COMPARE(answers.size(), 2);
        QCOMPARE(answeredOn, QThread::currentThread());
        QCOMPARE(answers[0], std::make_pair(quint64(41), QStringLiteral("fr:maison")));
        // Only the generation is checked for the second word; the first answer already shows that
        // a result comes with it.
        QCOMPARE(answers[1].first, quint64(42));
        DebugLog::waitForQueue();
        const QStringList lines = traceLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(QStringLiteral("[Lecteur] AX «La maison »")), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("[Autre] AX «")), qPrintable(lines[1]));
        // Taken out again so that later tests do not read this element through the shared
        // services.
        HoverServices::update([](HoverServices &services) { services.accessibleDesktop.reset(); });
    }

    // The reading thread's accessibility reader is made and prepared before
    // the first rest, asking no application for an element.
    void warmUpPreparesTheReadersDesktop()
    {
        HoverServices::update([](HoverServices &services) {
            services.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
                [] { return std::make_unique<FakeAccessibleDesktop>(); });
        });
        // What the reading thread's reader was asked so far: prepared, and
        // for an element.
        const auto asked = [] {
            std::atomic<bool> done{false};
            std::pair<int, int> counts{-1, -1};
            HoverLookup::onReadingThread([&](AccessibleDesktop *desktop) {
                if (const auto *fake = dynamic_cast<FakeAccessibleDesktop *>(desktop))
                    counts = {fake->prepared, fake->requests};
                done = true;
            });
            while (!done)
                QThread::msleep(1);
            return counts;
        };
        const std::pair<int, int> before = asked();
        QVERIFY(before.first >= 0);
        HoverLookup::warmUp(f.dict);
        const std::pair<int, int> after = asked();
        // Compared as a difference, because the first look may itself have had the reader made and
        // prepared. There is no wait between the two looks, so this also needs warmUp's work to be
        // over before the second one runs.
        QCOMPARE(after.first, before.first + 1);
        QCOMPARE(after.second, before.second);
        HoverServices::update([](HoverServices &services) { services.accessibleDesktop.reset(); });
    }

    // The bubble, its cards, the chip: a rest there reads neither their
    // text nor their pixels.
    void aReadOverTheProgramsOwnWindowReadsNothing()
    {
        auto ocr = std::make_shared<ScriptedOcrStage>();
        ocr->outcome = {HoverResult::chinese(QStringLiteral("和"), {}, QStringLiteral("和")), QStringLiteral("OCR zh «和»")};
        OcrStage::install(ocr);
        FakeAccessibleDesktop own;
        // The element has a known word and the stage an answer ready, so an empty result can only
        // come from recognizing the program's own window.
        own.ownWindow = true;
        own.element = line(QStringLiteral("La maison est belle."));
        const auto result = HoverLookup::read(restPointOf(*own.element, 3), f.dict, 1.0, snapshotWith({"fr", "zh"}),
                                              QStringLiteral("Éditeur"), &own);
        QVERIFY(!result);
        QVERIFY(ocr->askedPasses.isEmpty());
        const QStringList lines = traceLines();
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().startsWith(QStringLiteral("[Éditeur] fenêtre d'Orlyn → rien")), qPrintable(lines.first()));
    }

    // A slow pixel read that no longer matters holds up neither the next
    // read's Accessibility nor its bubble's place: the next word answers
    // while the pixels are still being read, and the late read answers
    // nothing and leaves no word's place behind. A read set aside before
    // any thread took it up reads nothing at all.
    void aNewerReadOutrunsASlowPixelRead()
    {
        FakeTextElement::Script s = line(QStringLiteral("La maison est belle."));
        HoverServices::update([s](HoverServices &services) {
            services.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>([s] {
                auto d = std::make_unique<FakeAccessibleDesktop>();
                d->element = s;
                return d;
            });
        });
        auto ocr = std::make_shared<HeldOcrStage>();
        ocr->outcome = {HoverResult::chinese(QStringLiteral("和"), {}, QStringLiteral("和")), QStringLiteral("OCR zh «和»")};
        // A place well away from the word, so that a late write by the slow read would show in the
        // last comparison.
        ocr->wordRect = QRectF(600, 20, 30, 30);
        OcrStage::install(ocr);
        QObject receiver;
        QList<std::pair<quint64, QString>> answers;
        const auto done = [&](quint64 generation, std::optional<HoverResult> r) {
            answers.append({generation, r ? r->key() : QString()});
        };
        const Snapshot snapshot = snapshotWith({"fr", "zh"});
        // Blank space, right of the text: no text there, the pixels are read.
        const QPointF blank(700, kScreenHeight - 110);
        // The caller keeps a hold on this flag after the call and raises it later, to say that the
        // read no longer matters.
        auto blankGone = std::make_shared<std::atomic<bool>>(false);
        HoverLookup::lookup(blank, f.dict, 1.0, snapshot, QStringLiteral("a"), 1, &receiver, done, blankGone);
        // The flag may only be raised once the pixel read is under way; raised earlier, the read
        // might be dropped before it began, as the second one is, and nothing would be held.
        QVERIFY(ocr->started.tryAcquire(1, 10000));
        // A second blank rest, set aside before its turn came.
        HoverLookup::lookup(blank + QPointF(0, 40), f.dict, 1.0, snapshot, QStringLiteral("a"), 2, &receiver, done,
                            std::make_shared<std::atomic<bool>>(true));
        blankGone->store(true);
        // The word, while the first pixels are still being read.
        HoverLookup::lookup(restPointOf(s, 3), f.dict, 1.0, snapshot, QStringLiteral("a"), 3, &receiver, done,
                            std::make_shared<std::atomic<bool>>(false));
        QTRY_COMPARE(answers.size(), 2);
        // Still 0, which proves that the first read was waiting at the pixels when the other two
        // answered.
        QCOMPARE(ocr->reads.load(), 0);
        // The answers may arrive in either order, so the list is searched rather than indexed.
        QVERIFY(answers.contains(std::make_pair(quint64(2), QString())));
        QVERIFY(answers.contains(std::make_pair(quint64(3), QStringLiteral("fr:maison"))));
        const std::optional<QRectF> wordPlace = HoverLookup::lastWordRect();
        QVERIFY(wordPlace);
        // One release is for the held read, the other a spare: had the second blank reached the
        // stage after all, it would finish and show in the count instead of blocking its thread.
        ocr->proceed.release(2);
        QTRY_COMPARE(answers.size(), 3);
        // The stage did return a word, but the read had been set aside, so its answer is empty. It
        // still answers, with its own generation.
        QCOMPARE(answers.last(), std::make_pair(quint64(1), QString()));
        QCOMPARE(ocr->reads.load(), 1); // the second blank was never read
        QCOMPARE(HoverLookup::lastWordRect(), wordPlace);
        HoverServices::update([](HoverServices &services) { services.accessibleDesktop.reset(); });
    }

    // The delay counts from the last time the probe was asked, not from the last call, and must be
    // exceeded: at 3000 ms the old answer still holds, at 3001 ms the probe is asked again.
    void thePermissionIsAskedAtMostEvery3Seconds_data()
    {
        QTest::addColumn<QList<int>>("callsAtMs");
        QTest::addColumn<int>("asks");
        QTest::addRow("two calls 1 s apart") << QList<int>{0, 1000} << 1;
        QTest::addRow("a third call 3.5 s after the first") << QList<int>{0, 1000, 3500} << 2;
        QTest::addRow("exactly 3 s later: not yet") << QList<int>{0, 3000} << 1;
        QTest::addRow("just past 3 s") << QList<int>{0, 3001} << 2;
    }

    // The first call always asks, because init() has made any earlier answer too old.
    void thePermissionIsAskedAtMostEvery3Seconds()
    {
        QFETCH(QList<int>, callsAtMs);
        QFETCH(int, asks);
        probe->asks = 0;
        int clock = 0;
        for (int at : callsAtMs) {
            // The times are counted from the first call while the clock moves by steps, so 0, 1000
            // and 3500 become steps of 0, 1000 and 2500.
            f.platform.clock->advance(at - clock);
            clock = at;
            QVERIFY(HoverLookup::screenCaptureAllowed());
        }
        QCOMPARE(probe->asks.load(), asks);
    }

    // A withdrawal goes unnoticed while the remembered answer is fresh: at 2000 ms capture still
    // counts as allowed, at 2000 + 1500 = 3500 ms the probe is asked again and the refusal is
    // seen.
    void aWithdrawnPermissionIsSeenAfter3Seconds()
    {
        QVERIFY(HoverLookup::screenCaptureAllowed());
        probe->allowed = false;
        f.platform.clock->advance(2000);
        QVERIFY(HoverLookup::screenCaptureAllowed());
        f.platform.clock->advance(1500);
        QVERIFY(!HoverLookup::screenCaptureAllowed());
    }
};

// Runs with a QCoreApplication and no display; its event loop is what delivers the answers of
// lookup to the test's thread.
QTEST_GUILESS_MAIN(HoverReadTest)
#include "tst_hoverread.moc"
