#include "fakelibretranslate.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScopeGuard>
#include <QScreen>
#include <QSocketNotifier>
#include <QTest>
#include <QTextStream>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// A subtitle line another application shows as pixels only, where the band
// lies when it first shows on this 1280 × 800 screen.
const QString kSubtitle = QStringLiteral("Bonjour Marie");
const QRect kWindow(100, 600, 1080, 200);
const QRect kBandFirstFrame(192, 656, 896, 96);
constexpr int kPixels = 32;
// A player's window framed by a window manager: its title bar lies under
// the band's first frame too, over the subtitle line.
const QRect kTitledWindow(100, 690, 1080, 110);
const QPoint kTitledLine(640, 727);
constexpr int kTitledPixels = 24;
const QString kTitle = QStringLiteral("Lecteur vidéo - Film du soir");
const QString kEnglishSubtitle = QStringLiteral("Where are you going tonight?");

class SubtitleWindow : public QRasterWindow
{
public:
    // `window`: where the window lies on the screen; the line is drawn at
    // `middle` (screen pixels).
    SubtitleWindow(QString text, int pixels, QRect window, QPoint middle)
        : m_text(std::move(text)), m_pixels(pixels), m_window(window), m_middle(middle)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // A player slow to repaint what a window leaving it uncovers, as on
        // a busy machine: the screen shows that window's pixels meanwhile.
        if (m_told && slowMs > 0)
            QThread::msleep(slowMs);
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), QColor(0x10, 0x10, 0x10));
        p.setPen(QColor(0xf5, 0xf5, 0xf5));
        // Han in the Chinese form of its glyphs, as a Chinese film's
        // subtitles are drawn.
        QFont f;
        f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans CJK SC")});
        f.setPixelSize(m_pixels);
        p.setFont(f);
        const QFontMetrics m(f);
        const QPoint middle = m_middle - m_window.topLeft();
        p.drawText(QPoint(middle.x() - m.horizontalAdvance(m_text) / 2, middle.y() + m.ascent() / 2 - m.descent() / 2),
                   m_text);
        if (!m_told) {
            m_told = true;
            QTextStream(stdout) << "shown" << Qt::endl;
        }
    }
public:
    // How long each repaint after the first of a subtitle takes.
    int slowMs = 0;
    // The next subtitle, in its size, in place of the one shown; told once
    // painted.
    void showNext(QString text, int pixels)
    {
        m_text = std::move(text);
        m_pixels = pixels;
        m_told = false;
        update();
    }

protected:
    // Each click that reaches the player is told, as the player would act on it.
    void mousePressEvent(QMouseEvent *) override { QTextStream(stdout) << "press" << Qt::endl; }

private:
    QString m_text;
    int m_pixels;
    QRect m_window;
    QPoint m_middle;
    bool m_told = false;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds the compositing manager's selection of the first screen, as a
// compositor does, while it lives.
class CompositorSelection
{
public:
    explicit CompositorSelection(const QString &display)
    {
        const QByteArray name = display.toLatin1();
        m_c = xcb_connect(name.constData(), nullptr);
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        static const char selection[] = "_NET_WM_CM_S0";
        if (auto *atom = xcb_intern_atom_reply(
                m_c, xcb_intern_atom(m_c, 0, sizeof selection - 1, selection), nullptr)) {
            xcb_set_selection_owner(m_c, m_window, atom->atom, XCB_CURRENT_TIME);
            free(atom);
        }
        xcb_flush(m_c);
    }
    ~CompositorSelection() { xcb_disconnect(m_c); }

private:
    xcb_connection_t *m_c = nullptr;
    xcb_window_t m_window = 0;
};

} // namespace

// The subtitle band of the real program over a subtitle shown as pixels: the
// mouse button shows the band, a click on it reads the line under it and
// opens the sentence bubble beside it, whether or not a compositor runs.
class OrlynSubtitleBandTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop m_desktop;
    QProcess m_orlyn;
    QByteArray m_err;
    QString m_log;
    // The first subtitle's window, which tells of the clicks it gets.
    QProcess *m_player = nullptr;
    QByteArray m_playerOut;

    QList<QRect> windows() { return visibleWindowsOf(m_desktop, m_orlyn.processId()); }
    QByteArray xprop(const QStringList &args)
    {
        QProcess p;
        p.setProcessEnvironment(m_desktop.environment());
        p.start(QStringLiteral("xprop"), args);
        return p.waitForFinished(30000) ? p.readAllStandardOutput() : QByteArray();
    }
    bool bandShown() { return windows().contains(kBandFirstFrame); }
    // `restSeconds`: how long the pointer rests at `p` before the click.
    bool clickAt(QPoint p, const QStringList &modifiers, const QString &button, double restSeconds = 0)
    {
        QStringList args{QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())};
        if (restSeconds > 0)
            args << QStringLiteral("sleep") << QString::number(restSeconds);
        for (const QString &m : modifiers)
            args << QStringLiteral("keydown") << m;
        args << QStringLiteral("click") << button;
        for (const QString &m : modifiers)
            args << QStringLiteral("keyup") << m;
        return xdotool(m_desktop, args).has_value();
    }
    bool startProgram()
    {
        m_err.clear();
        QProcessEnvironment env = m_desktop.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_BUILT_DATA));
        m_orlyn.setProcessEnvironment(env);
        m_orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        if (!m_orlyn.waitForStarted(10000))
            return false;
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!m_err.contains("Orlyn: started") && m_orlyn.state() == QProcess::Running && !started.hasExpired()) {
            m_orlyn.waitForReadyRead(1000);
            m_err += m_orlyn.readAllStandardError();
        }
        return m_err.contains("Orlyn: started");
    }
    void stopProgram()
    {
        if (m_orlyn.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(m_orlyn.processId()), SIGTERM);
            m_orlyn.waitForFinished(15000);
        }
    }

    // Alt and the middle button show the band, once the program holds the
    // button.
    void showBand()
    {
        const QDeadlineTimer armed(60000);
        while (!bandShown() && !armed.hasExpired()) {
            QVERIFY(clickAt({40, 40}, {QStringLiteral("alt")}, QStringLiteral("2")));
            for (int i = 0; i < 20 && !bandShown(); ++i)
                QTest::qWait(100);
        }
        const auto shown = [this] {
            QString out;
            for (const QRect &r : windows())
                out += QStringLiteral("%1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            return out + QString::fromUtf8(m_err);
        };
        QTRY_VERIFY2_WITH_TIMEOUT(bandShown(), qPrintable(shown()), 5000);
    }
    // The languages `read` read in the test that shows `player`; as the
    // test ends, the program stops, the player goes and French alone is read
    // again.
    [[nodiscard]] auto readingWith(QProcess *player, const QStringList &read)
    {
        setModes(modesReading(read));
        return qScopeGuard([this, player] {
            stopProgram();
            player->kill();
            player->waitForFinished(5000);
            setModes(modesReading({QStringLiteral("fr")}));
        });
    }
private slots:
    // A subtitle window above those already shown, each of its repaints
    // `slowMs` late; null when it did not show.
    QProcess *showSubtitle(const QString &text, int pixels, int slowMs = 0)
    {
        QProcess *page = m_desktop.startProcess(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--subtitle"), text, QString::number(pixels), QString::number(slowMs)},
            m_desktop.environment());
        if (!page || !page->waitForStarted())
            return nullptr;
        QByteArray out;
        while (!out.contains("shown") && page->waitForReadyRead(30000))
            out += page->readAllStandardOutput();
        return out.contains("shown") ? page : nullptr;
    }
    // The languages read, each in its mode (1: while the hold key is down,
    // 2: off).
    void setModes(const QHash<QString, int> &modes)
    {
        JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                  [](const QString &) { return false; });
        for (auto it = modes.cbegin(); it != modes.cend(); ++it)
            defaults.setObject(it.key(), it.value());
        defaults.flush();
    }
    // The band only frames the subtitles ("bandHide" false), or takes its
    // default look again.
    void setRevealing(bool on)
    {
        JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                  [](const QString &) { return false; });
        if (on)
            defaults.setObject(QStringLiteral("bandHide"), false);
        else
            defaults.remove(QStringLiteral("bandHide"));
        defaults.flush();
    }
    static QHash<QString, int> modesReading(const QStringList &read)
    {
        QHash<QString, int> modes;
        for (const char *mode : {"zhMode", "enMode", "thMode", "jaMode", "ruMode", "plMode", "frMode"})
            modes.insert(QLatin1String(mode), read.contains(QLatin1String(mode).left(2)) ? 1 : 2);
        return modes;
    }
    // The band shown, then a click on its middle after resting there.
    void showBandAndClick(double restSeconds)
    {
        showBand();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(clickAt(kBandFirstFrame.center(), {}, QStringLiteral("1"), restSeconds));
    }
    // The colour of the screen's pixel at `p`, as "#rrggbb", read by this
    // program started again as a client of the desktop.
    QString pixelAt(QPoint p)
    {
        QProcess reader;
        reader.setProcessEnvironment(m_desktop.environment());
        reader.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--pixel"), QString::number(p.x()), QString::number(p.y())});
        if (!reader.waitForFinished(30000))
            return QString();
        return QString::fromLatin1(reader.readAllStandardOutput()).trimmed();
    }

    void initTestCase()
    {
        const QString missing = m_desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        m_player = showSubtitle(kSubtitle, kPixels);
        QVERIFY2(m_player, "the subtitle window did not show");

        // The diagnostic log on; French the one language read, so that the
        // line is read with its model alone, and only while the hold key is
        // down: the pointer resting on the band reads nothing on its own.
        QVERIFY(QDir(m_desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(m_desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                  [](const QString &) { return false; });
        defaults.setObject(QStringLiteral("debugLog"), true);
        defaults.flush();
        setModes(modesReading({QStringLiteral("fr")}));
        m_log = m_desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");
    }

    void clickReadsTheLineIntoTheSentenceBubble_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::addColumn<double>("restSeconds");
        QTest::addRow("no compositor") << false << 0.0;
        // A see-through band would still be a window of ours, which the
        // capture paints over: the read would be blank.
        QTest::addRow("compositor") << true << 0.0;
        // Rested on, the band lets the subtitles show through its middle,
        // and a click there still reads them.
        QTest::addRow("no compositor, after a rest") << false << 0.8;
        QTest::addRow("compositor, after a rest") << true << 0.8;
    }
    void clickReadsTheLineIntoTheSentenceBubble()
    {
        QFETCH(bool, compositor);
        QFETCH(double, restSeconds);
        std::unique_ptr<CompositorSelection> composited;
        if (compositor)
            composited = std::make_unique<CompositorSelection>(m_desktop.display());
        QVERIFY2(startProgram(), m_err.constData());
        const QByteArray logBefore = readAll(m_log);

        showBandAndClick(restSeconds);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(m_log).mid(logBefore.size()).contains("bande sous-titres : « Bonjour Ma"),
                                  readAll(m_log).mid(logBefore.size()).constData(), 90000);
        // The sentence bubble opens above the band's left part; the band
        // is back in its place.
        const QPoint anchor = kBandFirstFrame.topLeft() + QPoint(40, -12);
        const auto bubbleShown = [&] {
            const QList<QRect> shown = windows();
            return shown.contains(kBandFirstFrame)
                && std::any_of(shown.cbegin(), shown.cend(), [&](const QRect &r) {
                       return r != kBandFirstFrame && r.width() > 100 && r.height() > 40
                           && r.adjusted(-150, -150, 150, 150).contains(anchor);
                   });
        };
        QTRY_VERIFY_WITH_TIMEOUT(bubbleShown(), 60000);
        stopProgram();
    }

    // With every language read, each Latin model reads the French line
    // too, and the Polish one is surer of its misreading ("Qu il est
    // allć"): the line comes out in French all the same.
    void readsAFrenchLineWithEveryLanguageOn()
    {
        QProcess *line = showSubtitle(QString::fromUtf8("Où il est allé, je ne sais pas."), 32);
        QVERIFY2(line, "the second subtitle window did not show");
        const auto restore = readingWith(line, {"zh", "en", "th", "ja", "ru", "pl", "fr"});
        QVERIFY2(startProgram(), m_err.constData());
        const QByteArray logBefore = readAll(m_log);
        showBandAndClick(0);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(m_log).mid(logBefore.size()).contains("bande sous-titres : « Où il est"),
                                  readAll(m_log).mid(logBefore.size()).constData(), 90000);
    }

    // A player that repaints slowly what the band uncovers (a busy machine):
    // the line is read once the player has drawn it again, never the band's
    // own pixels left on the screen meanwhile (its label, or its see-through
    // fill after a rest, which reads as no line), with or without a
    // compositor.
    void readsTheLineOfAPlayerSlowToRepaint_data() { clickReadsTheLineIntoTheSentenceBubble_data(); }
    void readsTheLineOfAPlayerSlowToRepaint()
    {
        QFETCH(bool, compositor);
        QFETCH(double, restSeconds);
        std::unique_ptr<CompositorSelection> composited;
        if (compositor)
            composited = std::make_unique<CompositorSelection>(m_desktop.display());
        QProcess *line = showSubtitle(QStringLiteral("Il pleut depuis ce matin."), 32, 900);
        QVERIFY2(line, "the slow subtitle window did not show");
        const auto restore = readingWith(line, {"fr"});
        QVERIFY2(startProgram(), m_err.constData());
        const QByteArray logBefore = readAll(m_log);
        showBandAndClick(restSeconds);
        if (QTest::currentTestFailed())
            return;
        const auto readNow = [&] { return readAll(m_log).mid(logBefore.size()); };
        QTRY_VERIFY2_WITH_TIMEOUT(readNow().contains("bande sous-titres : «") || readNow().contains("aucune ligne lue"),
                                  readNow().constData(), 90000);
        QVERIFY2(readNow().contains("bande sous-titres : « Il pleut d"), readNow().constData());
    }

    // Everyday Chinese lines whose characters the Japanese model writes in
    // its own forms (毎 for 每, 党 for 觉, often surer than the Chinese
    // model reads them right), one after the other under the band as a film
    // goes on, in two sizes: each click reads the line in its Chinese forms,
    // with Japanese read or not.
    void readsChineseLinesInTheirOwnForms_data()
    {
        QTest::addColumn<QStringList>("read");
        QTest::addRow("with Japanese") << QStringList{"zh", "en", "ja", "fr"};
        QTest::addRow("Chinese and English") << QStringList{"zh", "en"};
    }
    void readsChineseLinesInTheirOwnForms()
    {
        QFETCH(QStringList, read);
        const QStringList lines{QString::fromUtf8("院子里有一只猫在睡觉。"), QString::fromUtf8("他觉得这只猫很可爱。"),
                                QString::fromUtf8("妈妈每天都觉得很累。"), QString::fromUtf8("每个人都觉得很热。")};
        const QList<int> sizes{28, 36};
        QProcess *player = showSubtitle(lines.first(), sizes.first());
        QVERIFY2(player, "the Chinese subtitle window did not show");
        const auto restore = readingWith(player, read);
        QVERIFY2(startProgram(), m_err.constData());
        showBand();
        if (QTest::currentTestFailed())
            return;
        bool first = true;
        for (const int pixels : sizes)
            for (const QString &line : lines) {
                if (!first) {
                    player->readAllStandardOutput();
                    player->write(QByteArray::number(pixels) + ' ' + line.toUtf8() + '\n');
                    QByteArray out;
                    while (!out.contains("shown") && player->waitForReadyRead(30000))
                        out += player->readAllStandardOutput();
                    QVERIFY2(out.contains("shown"), qPrintable(line));
                }
                first = false;
                const QByteArray logBefore = readAll(m_log);
                QVERIFY(clickAt(kBandFirstFrame.center(), {}, QStringLiteral("1")));
                const auto readNow = [&] { return readAll(m_log).mid(logBefore.size()); };
                QTRY_VERIFY2_WITH_TIMEOUT(readNow().contains("bande sous-titres : «"), readNow().constData(), 90000);
                // The log tells a line's first ten characters.
                const QString head = line.left(10) + (line.size() > 10 ? QStringLiteral("…") : QString());
                const QByteArray expected = "bande sous-titres : « " + head.toUtf8() + " »";
                QVERIFY2(readNow().contains(expected), qPrintable(QStringLiteral("%1 px: ").arg(pixels)
                                                                   + QString::fromUtf8(readNow())));
            }
    }

    // Revealing, the band is its border's line and no more: the top of a
    // subtitle just under its upper edge shows.
    void aRevealingBandCoversNoSubtitle()
    {
        const auto restore = qScopeGuard([&] {
            stopProgram();
            setRevealing(false);
        });
        setRevealing(true);
        const QPoint nearTop(kBandFirstFrame.center().x(), kBandFirstFrame.top() + 5);
        const QString ground = pixelAt(nearTop);
        QCOMPARE(ground, QStringLiteral("#101010"));
        QVERIFY2(startProgram(), m_err.constData());
        showBand();
        if (QTest::currentTestFailed())
            return;
        // The line itself shows where the band is.
        QTRY_VERIFY_WITH_TIMEOUT(pixelAt(QPoint(nearTop.x(), kBandFirstFrame.top() + 1)) != ground, 30000);
        QCOMPARE(pixelAt(nearTop), ground);
    }

    // The band only frames the line; a hand at an ordinary speed jumps over
    // its 3-px line into its middle and clicks there: the line is read, and
    // the player under it gets no click.
    void aRevealingBandTakesAClickAtAHandsSpeed()
    {
        const auto restore = qScopeGuard([&] {
            stopProgram();
            setRevealing(false);
        });
        setRevealing(true);
        QVERIFY2(startProgram(), m_err.constData());
        const QByteArray logBefore = readAll(m_log);
        showBand();
        if (QTest::currentTestFailed())
            return;
        m_playerOut += m_player->readAllStandardOutput();
        const qsizetype pressesBefore = m_playerOut.count("press");
        // From the player above the band straight down to its middle, in
        // 20-px jumps 8 ms apart: no move lands on the line.
        const QPoint from(kBandFirstFrame.center().x(), kBandFirstFrame.top() - 50);
        const QPoint to = kBandFirstFrame.center();
        QStringList args;
        for (int y = from.y(); y <= to.y(); y += 20)
            args << QStringLiteral("mousemove") << QString::number(from.x()) << QString::number(y)
                 << QStringLiteral("sleep") << QStringLiteral("0.008");
        args << QStringLiteral("mousemove") << QString::number(to.x()) << QString::number(to.y())
             << QStringLiteral("click") << QStringLiteral("1");
        QVERIFY(xdotool(m_desktop, args).has_value());
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(m_log).mid(logBefore.size()).contains("bande sous-titres : « Bonjour Ma"),
                                  readAll(m_log).mid(logBefore.size()).constData(), 90000);
        m_playerOut += m_player->readAllStandardOutput();
        QCOMPARE(m_playerOut.count("press"), pressesBefore);
    }

    // Under a window manager the band lies over the player's title bar too,
    // and the learner reads Thai and English: the title bar is read as no
    // line of Thai, and the English subtitle goes to the translator as
    // English.
    void aTitleUnderTheBandLeavesTheLineInItsLanguage()
    {
        QThread serverThread;
        QObject serverSide;
        FakeLibreTranslate *translator = nullptr;
        serverThread.start();
        serverSide.moveToThread(&serverThread);
        QMetaObject::invokeMethod(
            &serverSide,
            [&] {
                translator = new FakeLibreTranslate;
                translator->languages = {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("th")};
            },
            Qt::BlockingQueuedConnection);
        const auto translations = [&] {
            QList<FakeLibreTranslate::Request> out;
            QMetaObject::invokeMethod(
                &serverSide, [&] { out = translator->translations(); }, Qt::BlockingQueuedConnection);
            return out;
        };
        QProcess *manager = nullptr;
        QProcess *titled = nullptr;
        const auto restore = qScopeGuard([&] {
            stopProgram();
            for (QProcess *p : {titled, manager})
                if (p) {
                    p->terminate();
                    p->waitForFinished(5000);
                }
            if (m_player->state() == QProcess::NotRunning) {
                m_playerOut.clear();
                m_player = showSubtitle(kSubtitle, kPixels);
            }
            setModes(modesReading({QStringLiteral("fr")}));
            JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.remove(QStringLiteral("translationServer"));
            defaults.flush();
            QMetaObject::invokeMethod(&serverSide, [&] { delete translator; }, Qt::BlockingQueuedConnection);
            serverThread.quit();
            serverThread.wait();
        });
        // The first player, which no window manager stacks, makes way; it
        // shows again afterwards.
        m_player->terminate();
        QVERIFY(m_player->waitForFinished(10000));
        manager = m_desktop.startProcess(QStringLiteral("openbox"), {}, m_desktop.environment());
        QVERIFY2(manager, "openbox is needed (package openbox)");
        QTRY_VERIFY_WITH_TIMEOUT(xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                     .contains("window id"),
                                 60000);
        titled = m_desktop.startProcess(QCoreApplication::applicationFilePath(), {QStringLiteral("--titled"), kTitle},
                                        m_desktop.environment());
        QVERIFY(titled);
        QByteArray shown;
        while (!shown.contains("shown") && titled->waitForReadyRead(30000))
            shown += titled->readAllStandardOutput();
        QVERIFY2(shown.contains("shown"), "the titled player did not show");
        // Its title bar lies under the band, over the line.
        QByteArray frame;
        QTRY_VERIFY_WITH_TIMEOUT(
            (frame = xprop({QStringLiteral("-id"),
                            QString::fromLatin1(xdotool(m_desktop, {QStringLiteral("search"), QStringLiteral("--pid"),
                                                                   QString::number(titled->processId())})
                                                    .value_or(QByteArray())
                                                    .trimmed()
                                                    .split('\n')
                                                    .value(0)),
                            QStringLiteral("_NET_FRAME_EXTENTS")}))
                .contains("="),
            30000);
        const int titleHeight = frame.mid(frame.indexOf('=') + 1).split(',').value(2).trimmed().toInt();
        QVERIFY2(kTitledWindow.top() - titleHeight > kBandFirstFrame.top() && titleHeight >= 10, frame.constData());

        setModes(modesReading({QStringLiteral("th"), QStringLiteral("en")}));
        {
            JsonUserDefaults defaults(m_desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("translationServer"), translator->base());
            defaults.flush();
        }
        QVERIFY2(startProgram(), m_err.constData());
        const QByteArray logBefore = readAll(m_log);
        showBandAndClick(0);
        if (QTest::currentTestFailed())
            return;
        QTRY_VERIFY2_WITH_TIMEOUT(readAll(m_log).mid(logBefore.size()).contains("bande sous-titres : "),
                                  readAll(m_log).mid(logBefore.size()).constData(), 90000);
        const auto subtitleSent = [&] {
            const QList<FakeLibreTranslate::Request> sent = translations();
            return std::any_of(sent.cbegin(), sent.cend(),
                               [](const FakeLibreTranslate::Request &r) { return r.text.contains(kEnglishSubtitle); });
        };
        QTRY_VERIFY2_WITH_TIMEOUT(subtitleSent(), readAll(m_log).mid(logBefore.size()).constData(), 60000);
        for (const FakeLibreTranslate::Request &r : translations()) {
            const QString what = r.source + QStringLiteral(": ") + r.text;
            QVERIFY2(std::none_of(r.text.cbegin(), r.text.cend(),
                                  [](QChar c) { return c.unicode() >= 0x0e00 && c.unicode() <= 0x0e7f; }),
                     qPrintable(what));
            QVERIFY2(r.source == u"en", qPrintable(what));
        }
    }

    void cleanup() { stopProgram(); }
    void cleanupTestCase() { m_desktop.stop(); }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--subtitle") == 0) {
        QGuiApplication app(argc, argv);
        SubtitleWindow w(argc > 3 ? QString::fromUtf8(argv[2]) : kSubtitle, argc > 3 ? std::atoi(argv[3]) : kPixels,
                         kWindow, kBandFirstFrame.center());
        w.slowMs = argc > 4 ? std::atoi(argv[4]) : 0;
        w.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
        w.setGeometry(kWindow);
        w.show();
        // Each line on the standard input, "<pixels> <text>", is the next
        // subtitle, as a film goes on.
        QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
        QByteArray pending;
        QObject::connect(&input, &QSocketNotifier::activated, [&] {
            char chunk[4096];
            const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
            if (got <= 0) {
                input.setEnabled(false);
                return;
            }
            pending.append(chunk, got);
            for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
                const QByteArray line = pending.left(end).trimmed();
                pending.remove(0, end + 1);
                const qsizetype space = line.indexOf(' ');
                if (space > 0)
                    w.showNext(QString::fromUtf8(line.mid(space + 1)), line.left(space).toInt());
            }
        });
        return app.exec();
    }
    // A player's window as a window manager frames it, under its title.
    if (argc > 2 && std::strcmp(argv[1], "--titled") == 0) {
        QGuiApplication app(argc, argv);
        SubtitleWindow w(kEnglishSubtitle, kTitledPixels, kTitledWindow, kTitledLine);
        w.setTitle(QString::fromUtf8(argv[2]));
        w.setGeometry(kTitledWindow);
        w.show();
        return app.exec();
    }
    if (argc > 3 && std::strcmp(argv[1], "--pixel") == 0) {
        QGuiApplication app(argc, argv);
        const QImage pixel =
            QGuiApplication::primaryScreen()->grabWindow(0, std::atoi(argv[2]), std::atoi(argv[3]), 1, 1).toImage();
        QTextStream(stdout) << pixel.pixelColor(0, 0).name() << Qt::endl;
        return 0;
    }
    QCoreApplication app(argc, argv);
    OrlynSubtitleBandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_orlynsubtitleband.moc"
