#include "atspidesktop.h"
#include "atspisession.h"
#include "cedict.h"
#include "desktopregionrecognizer.h"
#include "hoverservices.h"
#include "screen/fakeregionrecognizer.h"
#include "selectioncontext.h"
#include "tesseractrecognizer.h"
#include "testplatform.h"
#include "x11screencapture.h"

#include <QTest>
#include <QThread>

namespace {

// The session's screen as the program captures it; the one screen of the
// session, which this test has no toolkit connection to follow.
class SessionScreen : public ScreenCapture
{
public:
    std::atomic<int> captures{0};
    bool captureAllowed() const override { return m_x11.captureAllowed(); }
    QList<QRectF> displays() const override { return {QRectF(0, 0, 1280, 800)}; }
    QImage capture(const QRectF &rect, double scale) override
    {
        ++captures;
        return m_x11.capture(rect, scale);
    }

private:
    X11ScreenCapture m_x11;
};

// Waits for a reading thread as the program's main thread does: its loop
// goes on meanwhile, and the reader starts its accessibility library only
// while that loop stands still for it.
void finishServingEvents(QThread &thread)
{
    while (!thread.wait(QDeadlineTimer(10)))
        QCoreApplication::processEvents();
}

} // namespace

// The sentence and paragraph of a selection in a real GTK 3 window of a
// private desktop: read through the accessibility bus, or, with that off,
// from the recognised band of the screen.
class SelectionContextOnDesktopTest : public QObject
{
    Q_OBJECT

    TestPlatform m_platform;
    HeadlessDesktop m_desktop;
    AtspiSession m_session;
    AtspiSession::Window m_gtk;
    const QStringList m_lines{QStringLiteral("Il fait beau. Nous partons demain matin."), QStringLiteral("Au revoir.")};
    static constexpr double kHeight = 800; // the session's screen

    // The context on a reading thread of its own, as the selection lookup runs it.
    static SelectionContext::Result captureOnThread(const QString &selection, QPointF point, bool accessibility,
                                                    RegionRecognizer *recognizer)
    {
        SelectionContext::Result result;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            std::unique_ptr<AtspiDesktop> desktop = accessibility ? std::make_unique<AtspiDesktop>() : nullptr;
            result = SelectionContext::capture(selection, point, {desktop.get(), recognizer, nullptr});
        }));
        thread->start();
        finishServingEvents(*thread);
        return result;
    }

    QPointF windowSystemPoint(int index) const
    {
        const QPointF c = m_gtk.centreOf(index);
        return {c.x(), kHeight - c.y()};
    }

    // The window's lines as a recogniser reads them, from the characters' rectangles.
    QList<RegionLine> recognisedLines() const
    {
        QList<RegionLine> lines;
        int index = 0;
        for (const QString &text : m_lines) {
            QRectF rect;
            for (int i = 0; i < text.size(); ++i)
                rect = rect.united(m_gtk.chars.value(index + i));
            lines << RegionLine{text, rect};
            index += int(text.size()) + 1;
        }
        // The recogniser's order is not the reading order.
        std::reverse(lines.begin(), lines.end());
        return lines;
    }

private slots:
    void initTestCase()
    {
        // The program's readers ask the settings which languages are read.
        m_platform.install();
        const QString down = m_desktop.start(false);
        if (!down.isEmpty())
            QFAIL(qPrintable(down));
        const QString off = m_session.start(m_desktop);
        if (!off.isEmpty())
            QFAIL(qPrintable(off));
        m_session.enter(m_desktop);
        HoverServices::update([](HoverServices &s) { s.firstScreenHeight = [] { return std::optional(kHeight); }; });
        m_gtk = m_session.openGtkWindow(QPoint(20, 20), m_lines);
        QVERIFY2(m_gtk.process, "the GTK window did not show its text");
    }

    void selectionComesWithItsContext_data()
    {
        QTest::addColumn<bool>("accessibility");
        QTest::addRow("through accessibility") << true;
        QTest::addRow("accessibility off: the recognised band") << false;
    }
    void selectionComesWithItsContext()
    {
        QFETCH(bool, accessibility);
        FakeRegionRecognizer recognizer;
        recognizer.screens = {{QRectF(0, 0, 1280, kHeight), 1.0}};
        recognizer.answerLines = recognisedLines();
        // "partons" ends at character 25; the selection was let go just past it.
        const QPointF point = windowSystemPoint(25) + QPointF(3, 0);
        SelectionContext::Result result;
        QElapsedTimer waited;
        waited.start();
        // The window's application registers with the bus a little after it shows.
        while (result.sentence.isEmpty() && waited.elapsed() < 30000) {
            // Through accessibility alone, so that a read before the application
            // registered cannot pass through the band.
            result = captureOnThread(QStringLiteral("partons"), point, accessibility,
                                     accessibility ? nullptr : &recognizer);
            if (result.sentence.isEmpty())
                QTest::qWait(100);
        }
        QCOMPARE(result.text, QStringLiteral("partons"));
        QCOMPARE(result.sentence, QStringLiteral("Nous partons demain matin."));
        QCOMPARE(result.paragraph, QStringLiteral("Il fait beau. Nous partons demain matin. Au revoir."));
        QCOMPARE(recognizer.capturedRects.isEmpty(), accessibility);
    }

    // The program's own readers, as the selection lookup gets them: the
    // accessibility reader of the screen services, else the screen captured
    // and read by the real recogniser.
    void programReaders_data()
    {
        QTest::addColumn<bool>("accessibility");
        QTest::addRow("through accessibility") << true;
        QTest::addRow("accessibility off: the band read on screen") << false;
    }
    void programReaders()
    {
        QFETCH(bool, accessibility);
        auto screen = std::make_shared<SessionScreen>();
        RegionRecognizer::install(
            std::make_shared<DesktopRegionRecognizer>(std::make_shared<TesseractRecognizer>(), screen));
        HoverServices::update([accessibility](HoverServices &s) {
            s.accessibleDesktop = std::make_shared<const HoverServices::DesktopFactory>(
                [accessibility]() -> std::unique_ptr<AccessibleDesktop> {
                    if (!accessibility)
                        return nullptr;
                    return std::make_unique<AtspiDesktop>();
                });
        });
        const QPointF point = windowSystemPoint(25) + QPointF(3, 0);
        SelectionContext::Result result;
        QElapsedTimer waited;
        waited.start();
        while (result.sentence.isEmpty() && waited.elapsed() < 30000) {
            screen->captures = 0;
            std::unique_ptr<QThread> thread(QThread::create(
                [&] { result = SelectionContext::capture(QStringLiteral("partons"), point); }));
            thread->start();
            finishServingEvents(*thread);
            if (result.sentence.isEmpty())
                QTest::qWait(100);
        }
        RegionRecognizer::install(nullptr);
        QCOMPARE(result.text, QStringLiteral("partons"));
        QCOMPARE(result.sentence, QStringLiteral("Nous partons demain matin."));
        QCOMPARE(result.paragraph, QStringLiteral("Il fait beau. Nous partons demain matin. Au revoir."));
        QCOMPARE(screen->captures == 0, accessibility);
    }

    void cleanupTestCase() { m_desktop.stop(); }
};

QTEST_GUILESS_MAIN(SelectionContextOnDesktopTest)
#include "tst_selectioncontextondesktop.moc"
