#include "atspisession.h"
#include "browserwindow.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <csignal>
#include <memory>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// The page's window and where the browser laid out 图 on screen, as the
// page's own script reports it in the window's title.
struct PageWindow
{
    QByteArray id;
    QRect character;
};

std::optional<PageWindow> pageWindow(const HeadlessDesktop &desktop)
{
    const std::optional<TitleReport> report = titleReport(desktop, QStringLiteral("orlyn-rect"), 4);
    if (!report)
        return std::nullopt;
    const QList<int> &n = report->numbers;
    if (n[2] <= 0 || n[3] <= 0)
        return std::nullopt;
    return PageWindow{report->id, QRect(n[0], n[1], n[2], n[3])};
}

// Whether the screen shows dark pixels in `rect`: the page has painted its
// text there, as a user would see it before resting on it.
bool showsInk(const HeadlessDesktop &desktop, QRect rect)
{
    int screen = 0;
    xcb_connection_t *c = xcb_connect(desktop.display().toLatin1().constData(), &screen);
    bool ink = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(rect.x()),
                                              int16_t(rect.y()), uint16_t(rect.width()), uint16_t(rect.height()),
                                              ~0u),
                                nullptr),
            &free);
        // 24-bit depth: 4 bytes a pixel, blue, green, red, unused.
        if (image && image->depth == 24) {
            const uint8_t *data = xcb_get_image_data(image.get());
            const int length = xcb_get_image_data_length(image.get());
            for (int i = 0; i + 2 < length && !ink; i += 4)
                ink = data[i] < 100 && data[i + 1] < 100 && data[i + 2] < 100;
        }
    }
    xcb_disconnect(c);
    return ink;
}

// The whole screen as a PPM file beside the test, for a failure that shows
// nothing in the logs: what a user would have seen.
QString saveScreen(const HeadlessDesktop &desktop, const QString &name)
{
    int screen = 0;
    xcb_connection_t *c = xcb_connect(desktop.display().toLatin1().constData(), &screen);
    QString saved;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t *root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> image(
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root->root, 0, 0, root->width_in_pixels,
                                              root->height_in_pixels, ~0u),
                                nullptr),
            &free);
        QFile out(QDir::current().absoluteFilePath(name));
        if (image && image->depth == 24 && out.open(QIODevice::WriteOnly)) {
            const uint8_t *data = xcb_get_image_data(image.get());
            const int pixels = std::min(root->width_in_pixels * root->height_in_pixels,
                                        xcb_get_image_data_length(image.get()) / 4);
            QByteArray ppm = QStringLiteral("P6 %1 %2 255\n")
                                 .arg(root->width_in_pixels)
                                 .arg(root->height_in_pixels)
                                 .toLatin1();
            for (int i = 0; i < pixels; ++i)
                ppm.append(char(data[i * 4 + 2])).append(char(data[i * 4 + 1])).append(char(data[i * 4]));
            if (out.write(ppm) == ppm.size())
                saved = out.fileName();
        }
    }
    xcb_disconnect(c);
    return saved;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The hover reads the program traced ("[app] AX …"), in order, but those
// that found no text at all, neither through accessibility nor in the
// pixels: the bare screen where the pointer waited.
QStringList textReads(const QByteArray &log)
{
    QStringList found;
    for (const QString &line : QString::fromUtf8(log).split(u'\n', Qt::SkipEmptyParts))
        if (line.contains(QStringLiteral("] AX ")) && line.contains(u'«'))
            found << line;
    return found;
}

bool restPointerAt(const HeadlessDesktop &desktop, QPoint p)
{
    return xdotool(desktop, {QStringLiteral("mousemove"), QString::number(p.x() - 1), QString::number(p.y())})
        && xdotool(desktop, {QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                             QStringLiteral("0")});
}

// A browser profile that opens the page alone and reaches for no server.
bool writeFirefoxProfile(const QString &dir)
{
    QFile prefs(dir + QStringLiteral("/user.js"));
    if (!QDir().mkpath(dir) || !prefs.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = "user_pref(\"browser.shell.checkDefaultBrowser\", false);\n"
                            "user_pref(\"browser.startup.homepage_override.mstone\", \"ignore\");\n"
                            "user_pref(\"browser.aboutwelcome.enabled\", false);\n"
                            "user_pref(\"datareporting.policy.dataSubmissionEnabled\", false);\n"
                            "user_pref(\"datareporting.policy.firstRunURL\", \"\");\n"
                            "user_pref(\"toolkit.telemetry.reportingpolicy.firstRun\", false);\n"
                            "user_pref(\"app.update.enabled\", false);\n"
                            "user_pref(\"extensions.update.enabled\", false);\n"
                            "user_pref(\"network.captive-portal-service.enabled\", false);\n"
                            "user_pref(\"network.connectivity-service.enabled\", false);\n"
                            "user_pref(\"browser.safebrowsing.update.enabled\", false);\n";
    return prefs.write(text) == text.size();
}

} // namespace

// The real program over a page of a real browser (Debian's Chromium and
// Firefox ESR) on a private desktop: the very first rest on a word reads it
// through the browser's accessibility, and the bubble sits below the line.
class OrlynBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordOfAPage_data()
    {
        QTest::addColumn<QString>("browser");
        QTest::addRow("Chromium") << QStringLiteral("chromium");
        // Firefox answers its first accessibility request with nothing.
        QTest::addRow("Firefox") << QStringLiteral("firefox-esr");
    }

    void restingOnAWordOfAPage()
    {
        QFETCH(QString, browser);
        if (QStandardPaths::findExecutable(browser).isEmpty())
            QSKIP(qPrintable(browser + QStringLiteral(" is not installed (Debian package ") + browser
                             + QStringLiteral(")")));

        HeadlessDesktop desktop;
        const QString missing = desktop.start(false);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The session of an earlier row left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        AtspiSession atspi;
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));

        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            // No translation server: the bubble's lines stop at the dictionaries.
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            defaults.flush();
        }
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        // The program first, the pointer away from where the browser's
        // window will be: the program's first request to the browser is the
        // rest on the word, and whatever it reads where the pointer waits is
        // read before the page is there.
        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("760")}));
        QProcessEnvironment orlynEnv = atspi.environment();
        orlynEnv.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        QProcess orlyn;
        orlyn.setProcessEnvironment(orlynEnv);
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY2(orlyn.waitForStarted(10000), qPrintable(orlyn.errorString()));
        QByteArray err;
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());

        // The browser as a user runs it, a window of its own, with a profile
        // of its own; its output goes to a file, never into a full pipe.
        const QString page = QStringLiteral("file://" ORLYN_TEST_DATA "/browser/page.html");
        const QString profile = desktop.home() + QStringLiteral("/browser-profile");
        QProcessEnvironment env = atspi.environment();
        QStringList args;
        if (browser == QLatin1String("chromium")) {
            args << chromiumArguments(profile, QRect(0, 0, 1000, 600));
        } else {
            QVERIFY(writeFirefoxProfile(profile));
            env.insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
            args << QStringLiteral("--no-remote") << QStringLiteral("--profile") << profile
                 << QStringLiteral("--width") << QStringLiteral("1000") << QStringLiteral("--height")
                 << QStringLiteral("600");
        }
        args << page;
        const QString browserLog = desktop.home() + QStringLiteral("/browser.log");
        QProcess *shown = startBrowser(desktop, browser, args, env, browserLog);
        QVERIFY(shown);
        // A browser's first start on a loaded machine takes many seconds.
        QVERIFY2(QTest::qWaitFor([&] { return pageWindow(desktop).has_value(); }, 120000),
                 readAll(browserLog).right(3000).constData());
        // The title comes before the paint, and Chromium may still add a bar
        // above the page after its first title (the notice about its
        // sandbox, as root), which moves the text down: a user rests on a
        // word once it shows and has stopped moving. The page reports its
        // place every second; wait until that place has held for two reports
        // and shows ink.
        QRect character;
        QStringList places;
        QDeadlineTimer heldSince;
        const auto settled = [&] {
            const std::optional<PageWindow> now = pageWindow(desktop);
            if (!now)
                return false;
            if (now->character != character) {
                character = now->character;
                places << QStringLiteral("%1,%2 %3x%4")
                              .arg(character.x())
                              .arg(character.y())
                              .arg(character.width())
                              .arg(character.height());
                heldSince = QDeadlineTimer(2500);
                return false;
            }
            return heldSince.hasExpired() && showsInk(desktop, character);
        };
        QVERIFY2(QTest::qWaitFor(settled, 60000),
                 qPrintable(QStringLiteral("the page's text never showed still on the screen; its places: %1; "
                                           "the screen: %2; the browser's log: %3")
                                .arg(places.join(QStringLiteral(" → ")),
                                     saveScreen(desktop, browser + QStringLiteral("-unpainted.ppm")),
                                     QString::fromUtf8(readAll(browserLog).right(2000)))));
        // The page lies inside the screen, clear of the pointer's corner.
        QVERIFY2(QRect(0, 0, 1000, 600).contains(character), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(character.x())
                                                                        .arg(character.y())
                                                                        .arg(character.width())
                                                                        .arg(character.height())));

        // Rest on 图 until the program reads there; its first read in the
        // browser must come from the page's text, not from the pixels.
        const qsizetype readsBefore = textReads(readAll(log)).size();
        const QDeadlineTimer readLimit(60000);
        for (int attempt = 0; textReads(readAll(log)).size() <= readsBefore && !readLimit.hasExpired(); ++attempt) {
            QVERIFY(restPointerAt(desktop, character.center() + QPoint(attempt % 3, 0)));
            orlyn.waitForReadyRead(2000);
            err += orlyn.readAllStandardError();
        }
        const QStringList after = textReads(readAll(log)).mid(readsBefore);
        QVERIFY2(!after.isEmpty(), (readAll(log) + err).constData());
        QVERIFY2(after.first().contains(QStringLiteral("] AX «")) && after.first().contains(QStringLiteral("→ zh:图书馆")),
                 qPrintable(after.join(u'\n')));

        // The bubble shows below the word's line, not over its glyphs.
        const auto bubble = [&]() -> std::optional<QRect> {
            // The click shield covers the whole screen: it is not the bubble.
            for (const QRect &r : visibleWindowsOf(desktop, orlyn.processId()))
                if (r.width() < 1000 && r.adjusted(-150, -150, 150, 150).intersects(character))
                    return r;
            return std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(bubble().has_value(), 30000);
        const QRect frame = *bubble();
        QVERIFY2(frame.top() > character.bottom(),
                 qPrintable(QStringLiteral("bubble at %1,%2 %3x%4, the line's glyphs from y %5 to %6")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(character.top())
                                .arg(character.bottom())));
        // Beside it, not anywhere below.
        QVERIFY2(frame.top() - character.bottom() < 40, qPrintable(QString::number(frame.top())));

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        desktop.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynBrowserTest)
#include "tst_orlynbrowser.moc"
