/*
 * Drives a region capture from the pointer to its result on a headless desktop: a real window
 * shows text, xdotool moves the pointer or presses a key, and a fake recognizer looks at the
 * pixels grabbed from the screen. It hands back scripted text only when those pixels are black on
 * white, and the sink's recorded calls tell what the capture opened. The test shares both with the
 * RegionCapture, so it can read them once finished has fired. A second test starts a capture while
 * the remote configuration has it switched off.
 */
#include "cedict.h"
#include "headlessdesktoptest.h"
#include "regioncapture.h"
#include "regionoverlay.h"
#include "remoteconfig.h"
#include "screen/recordingregionsink.h"
#include "testplatform.h"
#include "settings.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QClipboard>
#include <QPainter>
#include <QScreen>
#include <QtTest>

namespace {

// A window showing text as pixels only: black on white.
class Page : public QWidget
{
public:
    explicit Page(QString text) : m_text(std::move(text))
    {
        // Without a frame and past the window manager, the window lands at exactly the geometry
        // set below; the pointer positions in the test count on it.
        setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        setGeometry(100, 100, 700, 120);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        QFont f = font();
        f.setPixelSize(40);
        p.setFont(f);
        p.setPen(Qt::black);
        // The window's left edge at 100 and the inset of 20 put the first letter at about x 120,
        // where the rectangle from lines() begins too.
        p.drawText(rect().adjusted(20, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }

private:
    QString m_text;
};

// Captures the real screen; "recognises" the scripted text only in an image
// of black text on white, so a capture that still showed the dimmed band,
// or missed the text, reads nothing.
class ScreenRecognizer : public RegionRecognizer
{
public:
    QStringList pieces;
    QString line;
    int captures = 0;
    QStringList asked; // every model a read asked for

    // Samples every second row and column and wants at least one pixel darker than 60 and one
    // lighter than 240. White dimmed to a gray of 150 meets neither bound. With whiteCorner the
    // top left pixel has to be light as well, which holds for an image taken inside the page. An
    // empty image gives false before the corner is read.
    static bool clean(const QImage &image, bool whiteCorner = true)
    {
        bool black = false;
        bool white = false;
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2) {
                const int v = qGray(image.pixel(x, y));
                black = black || v < 60;
                white = white || v > 240;
            }
        return black && white && (!whiteCorner || qGray(image.pixel(0, 0)) > 240);
    }

    Reading recognize(const QImage &image, const QStringList &languages, bool) override
    {
        // Noted before the checks, so that a read which gets nothing still shows which model it
        // asked for.
        asked << languages;
        if (!clean(image) || languages != QStringList{"en-US"})
            return {};
        return {pieces, 90};
    }
    QList<RegionLine> lines(const QImage &image, const QStringList &languages, const QRectF &rect) override
    {
        asked << languages;
        // The band spans the whole screen, the bare root window included.
        if (!clean(image, false))
            return {};
        // Only x follows the rectangle passed in; y is fixed. For a band that starts at x 0 the
        // line runs from 120 to 720 across and from 100 to 220 down, the height of the page.
        return {{line, QRectF(rect.left() + 120, 100, 600, 120)}};
    }
    // Grabs from the whole screen (window 0) and calls done before it returns. The count lets the
    // test tell whether a gesture led to a grab at all.
    void capture(const QRectF &rect, double, std::function<void(std::optional<QImage>)> done) override
    {
        ++captures;
        QScreen *screen = QGuiApplication::primaryScreen();
        done(screen->grabWindow(0, int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height())).toImage());
    }
    QList<RegionDisplay> displays() override
    {
        return {{QRectF(QGuiApplication::primaryScreen()->geometry()), 1.0}};
    }
};

// True only when xdotool ended normally with exit code 0 within 30 seconds; if the program can't
// be started, the wait itself returns false.
bool xdotool(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Qt also lists hidden top-level widgets, for instance one closed but not yet deleted, so only
// visible overlays count.
QList<RegionOverlay *> overlays()
{
    QList<RegionOverlay *> found;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *o = qobject_cast<RegionOverlay *>(w); o && o->isVisible())
            found << o;
    }
    return found;
}

QString n(int v)
{
    return QString::number(v);
}

} // namespace

class RegionCaptureTest : public QObject
{
    Q_OBJECT

    TestPlatform platform;
    CEDict dict;
    // Borrowed: used to start programs in the desktop's environment, not deleted here.
    HeadlessDesktop *desktop = nullptr;

public:
    explicit RegionCaptureTest(HeadlessDesktop *d) : desktop(d) {}

private slots:
    void initTestCase()
    {
        platform.install();
        // Languages other than French and English are switched off, Chinese
        // too: no read of the capture asks for a model of theirs.
        Settings::shared().zhMode = 2;
        Settings::shared().jaMode = 2;
        Settings::shared().ruMode = 2;
        Settings::shared().plMode = 2;
        Settings::shared().thMode = 2;
    }

    // The calls column is the sink's complete log, in order. The close of the unpinned bubble
    // comes first in every row; the pinning one and the result follow only after a drag.
    void capture_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("pieces");
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QStringList>("calls");
        const QString unpinned = QStringLiteral("close unpinned");
        const QString pin = QStringLiteral("close, pin next");
        QTest::addRow("a word opens the word bubble")
            << "Bonjour" << QStringList{"Bonjour"} << "drag" << QStringList{unpinned, pin, "word: Bonjour"};
        QTest::addRow("a sentence opens the pinned sentence bubble with its line")
            << "Bonjour Marie, ça va ?" << QStringList{"Bonjour", "Marie"} << "drag"
            << QStringList{unpinned, pin, "sentence: Bonjour Marie | Bonjour Marie, ça va ?"};
        QTest::addRow("escape does nothing") << "Bonjour" << QStringList{"Bonjour"} << "escape" << QStringList{unpinned};
        QTest::addRow("a click without drag does nothing")
            << "Bonjour" << QStringList{"Bonjour"} << "click" << QStringList{unpinned};
    }
    void capture()
    {
        QFETCH(QString, shown);
        QFETCH(QStringList, pieces);
        QFETCH(QString, gesture);
        QFETCH(QStringList, calls);

        // The user's clipboard, held by another program.
        QProcess *holder = desktop->startProcess(QStringLiteral("xclip"),
                                                 {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                                  QStringLiteral("clipboard"), QStringLiteral("-i")},
                                                 desktop->environment());
        QVERIFY2(holder && holder->waitForStarted(), "xclip is needed (package xclip)");
        // xclip reads its input to the end before it takes the clipboard, so the channel has to be
        // closed for the text to appear.
        holder->write("le texte copié avant");
        holder->closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QStringLiteral("le texte copié avant"), 20000);

        Page page(shown);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        auto recognizer = std::make_shared<ScreenRecognizer>();
        recognizer->pieces = pieces;
        recognizer->line = shown;
        auto sink = std::make_shared<RecordingRegionSink>();
        RegionCapture capture(recognizer, sink, dict);
        // Connected before start(), so that an early signal is counted too.
        QSignalSpy finished(&capture, &RegionCapture::finished);
        capture.start();
        QTRY_COMPARE_WITH_TIMEOUT(overlays().size(), QGuiApplication::screens().size(), 20000);
        for (RegionOverlay *o : overlays())
            QVERIFY(QTest::qWaitForWindowExposed(o));
        capture.start(); // a second start while one runs does nothing
        QCOMPARE(overlays().size(), QGuiApplication::screens().size());

        // The text is drawn from x 120; "Bonjour Marie" fits in 300 pixels at 40 px.
        const int right = shown == QLatin1String("Bonjour") ? 280 : 400;
        if (gesture == QLatin1String("drag")) {
            // For the single word the band runs from (110, 115) to (280, 205). That lies inside
            // the page, which covers 100 to 800 across and 100 to 220 down, so the image's corner
            // is white as recognize() demands.
            QVERIFY(xdotool({"mousemove", "--sync", n(110), n(115), "mousedown", "1"}));
            QVERIFY(xdotool({"mousemove", "--sync", n(250), n(160)}));
            QVERIFY(xdotool({"mousemove", "--sync", n(right), n(205), "mouseup", "1"}));
        } else if (gesture == QLatin1String("click")) {
            QVERIFY(xdotool({"mousemove", "--sync", n(200), n(160), "click", "1"}));
        } else {
            QVERIFY(xdotool({"mousemove", "--sync", n(200), n(160), "key", "Escape"}));
        }
        // A capture that was called off ends with the signal as well, so every row can wait for
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(sink->calls, calls);
        QVERIFY(overlays().isEmpty());
        QCOMPARE(recognizer->captures > 0, gesture == QLatin1String("drag"));
        for (const QString &model : std::as_const(recognizer->asked))
            QVERIFY2(model == u"fr-FR" || model == u"en-US", qPrintable(model));
        QCOMPARE(recognizer->asked.contains(QStringLiteral("en-US")), gesture == QLatin1String("drag"));
        QVERIFY(!capture.running());
        // With -quiet xclip stays in the foreground and ends when another program takes the
        // clipboard, so a capture that copied anything would show in the text or in the process
        // state.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("le texte copié avant"));
        QCOMPARE(holder->state(), QProcess::Running); // still the clipboard's owner
        holder->kill();
        holder->waitForFinished(10000);
    }

    // Switched off from afar: the pause toast, no band, nothing counted.
    void pausedFromAfar()
    {
        RemoteConfig::shared().apply(QJsonObject{{"disabled", QJsonArray{"ocr"}}});
        auto recognizer = std::make_shared<ScreenRecognizer>();
        auto sink = std::make_shared<RecordingRegionSink>();
        RegionCapture capture(recognizer, sink, dict);
        capture.start();
        // Put back before the checks: the configuration is shared by the process, and a failing
        // QCOMPARE leaves the method at once.
        RemoteConfig::shared().apply(QJsonObject{});
        // Nothing is waited for: the refusal is complete when start() returns, and the toast is
        // its only call, without the close that begins the other logs.
        QCOMPARE(sink->calls, QStringList{"toast: ⏸ Fonction en pause pour le moment."});
        QVERIFY(overlays().isEmpty());
        QVERIFY(!capture.running());
    }
};

int main(int argc, char *argv[])
{
    return runOnHeadlessDesktop<QApplication, RegionCaptureTest>(argc, argv);
}

#include "tst_regioncapture.moc"
