#include "atspisession.h"
#include "browserwindow.h"
#include "builtdata.h"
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

// Waits until the window titled `prefix` and `count` numbers reports the same
// numbers for two reports in a row, with ink in `inked(numbers)`: the page's
// text shows still on the screen, as a user sees it before resting on it. The
// title comes before the paint, and Chromium may still add a bar above the
// page after its first title (the notice about its sandbox, as root), which
// moves the text down. A browser's first start on a loaded machine takes
// a minute or more. Empty once settled, else what was seen.
template <typename Inked>
QString waitForStillPage(const HeadlessDesktop &desktop, const QString &prefix, int count, QList<int> &numbers,
                         Inked inked, const QString &browser, const QString &browserLog)
{
    QStringList places;
    QDeadlineTimer heldSince;
    const auto settled = [&] {
        const std::optional<TitleReport> now = titleReport(desktop, prefix, count);
        if (!now)
            return false;
        if (now->numbers != numbers) {
            numbers = now->numbers;
            QStringList shown;
            for (int n : numbers)
                shown << QString::number(n);
            places << shown.join(u' ');
            heldSince = QDeadlineTimer(2500);
            return false;
        }
        return heldSince.hasExpired() && inked(numbers);
    };
    if (QTest::qWaitFor(settled, 120000))
        return {};
    return QStringLiteral("the page's text never showed still on the screen; its places: %1; the screen: %2; the "
                          "browser's log: %3")
        .arg(places.join(QStringLiteral(" → ")), saveScreen(desktop, browser + QStringLiteral("-unpainted.ppm")),
             QString::fromUtf8(readAll(browserLog).right(2000)));
}

// The program on the private desktop, with its diagnostic log on and no
// translation server, reading the data in `dataDir` and, when some are named,
// the languages `reading` on a simple rest; empty once it says it started,
// else its output.
QString startProgram(const HeadlessDesktop &desktop, const AtspiSession &atspi, QProcess &orlyn, QByteArray &err,
                     const QString &dataDir, const QStringList &reading = {})
{
    if (!QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn"))
        || !QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")))
        return QStringLiteral("no home folders");
    {
        JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                  [](const QString &) { return false; });
        defaults.setObject(QStringLiteral("debugLog"), true);
        // No translation server: the bubble's lines stop at the dictionaries.
        defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
        for (const QString &language : reading)
            defaults.setObject(language + QStringLiteral("Mode"), 0);
        defaults.flush();
    }
    QProcessEnvironment env = atspi.environment();
    env.insert(QStringLiteral("ORLYN_DATA_DIR"), dataDir);
    orlyn.setProcessEnvironment(env);
    orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
    if (!orlyn.waitForStarted(10000))
        return orlyn.errorString();
    const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
    while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
        orlyn.waitForReadyRead(1000);
        err += orlyn.readAllStandardError();
    }
    return err.contains("Orlyn: started") ? QString() : QString::fromUtf8(err);
}

// The browser as a user runs it, a window of its own at `window`, with a
// profile of its own, showing `page`; its output goes to `log`, never into a
// full pipe.
QProcess *openPage(HeadlessDesktop &desktop, const AtspiSession &atspi, const QString &browser, const QString &page,
                   QRect window, const QString &log)
{
    const QString profile = desktop.home() + QStringLiteral("/browser-profile");
    QProcessEnvironment env = atspi.environment();
    QStringList args;
    if (browser == QLatin1String("chromium")) {
        args << chromiumArguments(profile, window);
    } else {
        if (!writeFirefoxProfile(profile))
            return nullptr;
        env.insert(QStringLiteral("GNOME_ACCESSIBILITY"), QStringLiteral("1"));
        args << QStringLiteral("--no-remote") << QStringLiteral("--profile") << profile << QStringLiteral("--width")
             << QString::number(window.width()) << QStringLiteral("--height") << QString::number(window.height());
    }
    args << page;
    return startBrowser(desktop, browser, args, env, log);
}

// A private desktop with its accessibility bus; empty once both run, else
// what failed.
QString startDesk(HeadlessDesktop &desktop, AtspiSession &atspi)
{
    const QString missing = desktop.start(false);
    if (!missing.isEmpty())
        return missing;
    // The session of an earlier row left its named connection behind.
    QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
    return atspi.start(desktop);
}

// The browser rows: Debian's Chromium and Firefox ESR.
void addBrowserRows()
{
    QTest::addColumn<QString>("browser");
    QTest::addRow("Chromium") << QStringLiteral("chromium");
    // Firefox answers its first accessibility request with nothing.
    QTest::addRow("Firefox") << QStringLiteral("firefox-esr");
}

} // namespace

class OrlynBrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void restingOnAWordOfAPage_data() { addBrowserRows(); }

    void restingOnAWordOfAPage()
    {
        QFETCH(QString, browser);
        if (QStandardPaths::findExecutable(browser).isEmpty())
            QSKIP(qPrintable(browser + QStringLiteral(" is not installed (Debian package ") + browser
                             + QStringLiteral(")")));

        HeadlessDesktop desktop;
        AtspiSession atspi;
        const QString noDesk = startDesk(desktop, atspi);
        QVERIFY2(noDesk.isEmpty(), qPrintable(noDesk));
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        // The program first, the pointer away from where the browser's
        // window will be: the program's first request to the browser is the
        // rest on the word, and whatever it reads where the pointer waits is
        // read before the page is there.
        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("760")}));
        QProcess orlyn;
        QByteArray err;
        const QString notStarted = startProgram(desktop, atspi, orlyn, err, QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        const QString browserLog = desktop.home() + QStringLiteral("/browser.log");
        QProcess *shown = openPage(desktop, atspi, browser, QStringLiteral("file://" ORLYN_TEST_DATA "/browser/page.html"),
                                   QRect(0, 0, 1000, 600), browserLog);
        QVERIFY(shown);
        // A browser's first start on a loaded machine takes many seconds.
        QVERIFY2(QTest::qWaitFor([&] { return pageWindow(desktop).has_value(); }, 120000),
                 readAll(browserLog).right(3000).constData());
        // The page reports where 图 lies every second.
        QList<int> numbers;
        const QString unsettled = waitForStillPage(
            desktop, QStringLiteral("orlyn-rect"), 4, numbers,
            [&](const QList<int> &n) { return showsInk(desktop, QRect(n[0], n[1], n[2], n[3])); }, browser,
            browserLog);
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
        const QRect character(numbers[0], numbers[1], numbers[2], numbers[3]);
        // The page lies inside the screen, clear of the pointer's corner.
        QVERIFY2(QRect(0, 0, 1000, 600).contains(character), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                        .arg(character.x())
                                                                        .arg(character.y())
                                                                        .arg(character.width())
                                                                        .arg(character.height())));

        // One rest on 图: the program reads there, and its first read in the
        // browser comes from the page's text, not from the pixels.
        const qsizetype readsBefore = textReads(readAll(log)).size();
        QVERIFY(restAt(desktop, character.center()));
        (void)QTest::qWaitFor(
            [&] { return textReads(readAll(log)).size() > readsBefore || orlyn.state() != QProcess::Running; }, 60000);
        err += orlyn.readAllStandardError();
        const QStringList after = textReads(readAll(log)).mid(readsBefore);
        QVERIFY2(!after.isEmpty(), (readAll(log) + err).constData());
        const bool fromText =
            after.first().contains(QStringLiteral("] AX «")) && after.first().contains(QStringLiteral("→ zh:图书馆"));
        if (!fromText)
            qWarning("the program's log ends:\n%s", readAll(log).right(4000).constData());
        QVERIFY2(fromText, qPrintable(after.join(u'\n')));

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

    // A page of three languages in a window away from the screen's corner,
    // on the data the build makes. Each word is rested on right after a rest
    // on the page's empty margin: a browser answers a point with the element
    // its previous hit test found (there, the page itself), so the word must
    // be found through the page's text, and read from it, not from pixels.
    void wordsOfAPageAfterItsMargin_data() { addBrowserRows(); }

    void wordsOfAPageAfterItsMargin()
    {
        QFETCH(QString, browser);
        if (QStandardPaths::findExecutable(browser).isEmpty())
            QSKIP(qPrintable(browser + QStringLiteral(" is not installed (Debian package ") + browser
                             + QStringLiteral(")")));
        REQUIRE_BUILT_DATA("cedict.txt", "fr-dict.tsv");

        HeadlessDesktop desktop;
        AtspiSession atspi;
        const QString noDesk = startDesk(desktop, atspi);
        QVERIFY2(noDesk.isEmpty(), qPrintable(noDesk));
        const QString log = desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log");

        QVERIFY(xdotool(desktop, {QStringLiteral("mousemove"), QStringLiteral("1200"), QStringLiteral("760")}));
        QProcess orlyn;
        QByteArray err;
        const QString notStarted = startProgram(desktop, atspi, orlyn, err, BuiltData::folder(),
                                                     {QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en")});
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        const QString browserLog = desktop.home() + QStringLiteral("/browser.log");
        const QRect window(70, 110, 1000, 520);
        QProcess *shown = openPage(desktop, atspi, browser,
                                   QStringLiteral("file://" ORLYN_TEST_DATA "/browser/threelanguages.html"), window,
                                   browserLog);
        QVERIFY(shown);
        // Where each word and the margin lie, as the page reports them.
        QList<int> n;
        const QString unsettled = waitForStillPage(
            desktop, QStringLiteral("orlyn-words"), 14, n,
            [&](const QList<int> &k) {
                for (int w = 0; w < 3; ++w)
                    if (!showsInk(desktop, QRect(k[w * 4], k[w * 4 + 1], k[w * 4 + 2], k[w * 4 + 3])))
                        return false;
                return true;
            },
            browser, browserLog);
        QVERIFY2(unsettled.isEmpty(), qPrintable(unsettled));
        const QPoint margin(n[12], n[13]);
        const struct
        {
            QRect word;
            QString read;
        } rests[] = {{QRect(n[0], n[1], n[2], n[3]), QStringLiteral("→ fr:bibliothèque")},
                     {QRect(n[4], n[5], n[6], n[7]), QStringLiteral("→ en:garden")},
                     {QRect(n[8], n[9], n[10], n[11]), QStringLiteral("→ zh:图书馆")}};

        // Any trace line of a read, even one that found nothing.
        const auto traces = [&] {
            QStringList found;
            for (const QString &line : QString::fromUtf8(readAll(log)).split(u'\n', Qt::SkipEmptyParts))
                if (line.contains(QStringLiteral("] AX")) && line.contains(QStringLiteral(" → ")))
                    found << line;
            return found;
        };
        for (int round = 0; round < 2; ++round) {
            for (const auto &rest : rests) {
                // The margin first, until the program has read there.
                qsizetype before = traces().size();
                QVERIFY(restAt(desktop, margin));
                QVERIFY2(QTest::qWaitFor([&] { return traces().size() > before; }, 30000),
                         (readAll(log).right(2000) + err).constData());
                before = textReads(readAll(log)).size();
                QVERIFY(restAt(desktop, rest.word.center()));
                const bool wordRead = QTest::qWaitFor([&] { return textReads(readAll(log)).size() > before; }, 30000);
                if (!wordRead)
                    qWarning("the program's log ends:\n%s", readAll(log).right(4000).constData());
                QVERIFY2(wordRead, (readAll(log).right(2000) + err).constData());
                const QString read = textReads(readAll(log)).mid(before).first();
                QVERIFY2(read.contains(QStringLiteral("] AX «")) && read.contains(rest.read),
                         qPrintable(rest.read + QStringLiteral(" expected, read: ") + read + QStringLiteral("\nthe log: ")
                                    + QString::fromUtf8(readAll(log).right(600)) + QString::fromUtf8(err + orlyn.readAllStandardError()).right(3000)));
            }
        }

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
        desktop.stop();
    }
};

QTEST_GUILESS_MAIN(OrlynBrowserTest)
#include "tst_orlynbrowser.moc"
