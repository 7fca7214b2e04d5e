/*
 * Drives one running program through two tests: a sentence is selected by mouse, kept from a hot
 * key and looked up in the stored file, then an idiom already on record is rested on and its count
 * must go up. Both tests share one session, so initTestCase seeds the idiom's file before the
 * program starts, and the second test begins on the screen the first one left. Results are read
 * from outside the program: window names and focus through xdotool, the session's log, and the
 * JSON files in the data folder.
 */
#include "orlynsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// The two lines of the text window. Positions in it are worked out from the length of this first
// line, so its wording can change without touching the indexes.
const QString kFrench = QStringLiteral("Le match de ce soir est décisif.");
const QString kIdiom = QStringLiteral("一石二鸟");

// What a window manager does when a window comes to the front.
bool setActiveWindow(const QByteArray &display, xcb_window_t window)
{
    xcb_connection_t *c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // A connection in error is still an allocated object, so it is released here too.
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QByteArray name = "_NET_ACTIVE_WINDOW";
    // The 0 lets the server create the atom if no client has named it yet, which can happen with
    // no window manager running. The reply is allocated by xcb and freed below.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const bool ok = atom && screen;
    if (ok) {
        // The property goes on the root window as one 32-bit item, the window's id. The focus is
        // set separately because the property alone moves no keyboard input.
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, screen->root, atom->atom, XCB_ATOM_WINDOW, 32, 1, &window);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(c);
        free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // the change has reached the server
    }
    free(atom);
    xcb_disconnect(c);
    return ok;
}

// A file that cannot be opened reads as empty, so a test can poll for one the program has yet to
// write.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Keeping highlighted text and meeting an idiom again, with the real program
// beside a GTK window on a desktop without a window manager.
class OrlynPassagesTest : public QObject
{
    Q_OBJECT

    OrlynSession s;
    // Depends on the desktop's home, so it is called only after startDesktop.
    QString dataDir() const { return s.desktop.home() + QStringLiteral("/.local/share/Orlyn"); }
    QByteArray firstWindow(const QStringList &search) const
    {
        // The first line of what xdotool prints, or empty when the command gives nothing. It
        // serves both searches and getwindowfocus.
        return s.run(QStringLiteral("xdotool"), search).value_or(QByteArray()).split('\n').value(0).trimmed();
    }
    // The program's window whose name is exactly `name` (the desktop's
    // search also matches other fields); empty when none.
    QByteArray programWindow(const QString &name, bool visible = true) const
    {
        QStringList search{QStringLiteral("search")};
        if (visible)
            search << QStringLiteral("--onlyvisible");
        search << QStringLiteral("--pid") << QString::number(s.orlyn.processId());
        // The search narrows by process only; each window found is then asked its name, and the
        // whole trimmed name is compared.
        for (const QByteArray &line : s.run(QStringLiteral("xdotool"), search).value_or(QByteArray()).split('\n')) {
            const QByteArray id = line.trimmed();
            if (!id.isEmpty()
                && QString::fromUtf8(s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::fromLatin1(id)})
                                         .value_or(QByteArray()))
                           .trimmed()
                       == name)
                return id;
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        // A rest delay of a second: only the idiom is rested on here.
        const QString missing = s.startDesktop(QPoint(40, 40), {kFrench, kIdiom});
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // The idiom was met once, an hour ago.
        QVERIFY(QDir().mkpath(dataDir()));
        // The clock's milliseconds are shifted by a fixed offset, turned into seconds, and put
        // back 3600 seconds, one hour.
        const double hourAgo = double(QDateTime::currentMSecsSinceEpoch() - 978307200000LL) / 1000.0 - 3600;
        QFile log(dataDir() + QStringLiteral("/chengyu-vus.json"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("word"), kIdiom},
                                                       {QStringLiteral("pinyin"), QStringLiteral("yī shí èr niǎo")},
                                                       {QStringLiteral("definition"), QStringLiteral("idiom")},
                                                       {QStringLiteral("count"), 1},
                                                       {QStringLiteral("last"), hourAgo}}})
                      .toJson(QJsonDocument::Compact));
        // Closing writes out what is buffered, so the whole record is on disk before the program
        // starts.
        log.close();
        const QString failed = s.startProgram();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
    }

    void cleanupTestCase()
    {
        QVERIFY(s.stopProgram());
        s.stop();
    }

    void highlightedTextIsKeptWithItsCategory()
    {
        // xdotool takes the name as a regular expression; the anchors keep out longer titles that
        // contain the word.
        const QByteArray textWindow
            = firstWindow({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                           QStringLiteral("^Texte$")});
        QVERIFY(!textWindow.isEmpty());
        QVERIFY(setActiveWindow(s.desktop.display().toUtf8(), textWindow.toUInt()));

        // The French line selected by a drag: PRIMARY holds it.
        const QRectF first = s.text.chars.first();
        const QRectF last = s.text.chars.at(kFrench.size() - 1);
        const QPointF from(first.left() + 1, first.center().y());
        // The drag ends 30 pixels past the last character so that the final full stop is selected
        // as well.
        const QPointF end(last.right() + 30, last.center().y());
        QVERIFY(s.moveTo(from) && s.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
        // Eight moves, from an eighth of the way to the very end, make the window see a drag with
        // motion in it and not a single jump.
        for (int i = 1; i <= 8; ++i)
            QVERIFY(s.moveTo(from + (end - from) * (i / 8.0)));
        QVERIFY(s.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
        QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(s.run(QStringLiteral("xclip"), {QStringLiteral("-selection"),
                                                                                    QStringLiteral("primary"),
                                                                                    QStringLiteral("-o")})
                                                        .value_or(QByteArray())),
                                  kFrench, 30000);
        QVERIFY(setActiveWindow(s.desktop.display().toUtf8(), textWindow.toUInt()));

        // The save hot key opens the window beside the pointer.
        QByteArray panel;
        const QDeadlineTimer openLimit(60000);
        // The key is pressed again after each 5 seconds without a window, for about a minute, in
        // case a press comes before the program can answer it.
        while (panel.isEmpty() && !openLimit.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+d")}));
            (void)QTest::qWaitFor(
                [&] {
                    panel = programWindow(QStringLiteral("Garder ce surlignage"));
                    return !panel.isEmpty();
                },
                5000);
        }
        QVERIFY2(!panel.isEmpty(), s.log().constData());
        const QByteArray shape = s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                                  QStringLiteral("--shell"), QString::fromLatin1(panel)})
                                     .value_or(QByteArray());
        QHash<QByteArray, int> v;
        // The output is lines such as X=460; a line with no name before an equals sign is skipped.
        for (const QByteArray &l : shape.split('\n'))
            if (const qsizetype eq = l.indexOf('='); eq > 0)
                v.insert(l.left(eq), l.mid(eq + 1).toInt());
        // The pointer still rests where the drag ended. From an end at (500, 60) the window is
        // expected at X 460 and Y 76, within 2 pixels each way.
        QVERIFY2(qAbs(v.value("Y") - (end.y() + 16)) <= 2, shape.constData());
        QVERIFY2(qAbs(v.value("X") - (end.x() - 40)) <= 2, shape.constData());

        // The window has the keyboard; a word and a space keep the passage.
        QTRY_COMPARE_WITH_TIMEOUT(firstWindow({QStringLiteral("getwindowfocus")}), panel, 30000);
        // Typed only once the panel has the focus, or the letters would go to another window. The
        // capital is deliberate: the category is expected in lower case in the toast and the
        // store.
        QVERIFY(s.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                           QStringLiteral("Sport ")}));
        bool toastSeen = false;
        const QDeadlineTimer toastLimit(30000);
        // Polls without a pause, as the toast may not stay long, and includes windows that xdotool
        // does not count as visible.
        while (!toastSeen && !toastLimit.hasExpired())
            toastSeen = !programWindow(QStringLiteral("📌 Gardé · #sport"), false).isEmpty();
        QVERIFY2(toastSeen, s.log().constData());
        const QString store = dataDir() + QStringLiteral("/savoir.json");
        QTRY_VERIFY_WITH_TIMEOUT(readAll(store).contains("sport"), 30000);
        const QJsonArray kept = QJsonDocument::fromJson(readAll(store)).array();
        // A single record shows that the repeated hot key presses did not keep the passage twice.
        QCOMPARE(kept.size(), 1);
        const QJsonObject p = kept.first().toObject();
        QCOMPARE(p.value(u"category").toString(), QStringLiteral("sport"));
        QCOMPARE(p.value(u"text").toString(), kFrench);
        QVERIFY2(!p.value(u"app").toString().isEmpty(), readAll(store).constData());
        QCOMPARE(p.value(u"title").toString(), QStringLiteral("Texte"));

        // The window closed and the text window has the keyboard again.
        QTRY_VERIFY_WITH_TIMEOUT(programWindow(QStringLiteral("Garder ce surlignage")).isEmpty(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(firstWindow({QStringLiteral("getwindowfocus")}), textWindow, 30000);
    }

    void anIdiomMetAgainShowsItsCount()
    {
        // A click away from the text hides what the selection left (its
        // chip), as a user moving on would.
        QVERIFY(s.moveTo(QPointF(1100, 700)));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        // The rest starts only when no window of the program is left, so that nothing covers the
        // idiom.
        QTRY_VERIFY_WITH_TIMEOUT(s.windows().isEmpty(), 30000);
        // One rest on the idiom: its bubble shows it.
        (void)s.restOnce(s.text.centreOf(int(kFrench.size()) + 1 + 1), "bulle : chengyu", 120000);
        const QByteArray log = s.log();
        // The seeded count of 1 plus this one meeting gives 2; a rest counted twice would show 3
        // and fail.
        QVERIFY2(log.contains("bulle : chengyu ×2"),
                 (QByteArray::number(log.size()) + ' ' + QByteArray::number(int(s.orlyn.state())) + ' '
                  + log.right(1500))
                     .constData());
        const QJsonArray met
            = QJsonDocument::fromJson(readAll(dataDir() + QStringLiteral("/chengyu-vus.json"))).array();
        // Still one entry: the seeded record was updated, and no second one was added for the same
        // idiom.
        QCOMPARE(met.size(), 1);
        QCOMPARE(met.first().toObject().value(u"count").toInteger(), 2);
    }
};

// The test process itself needs no display; it reaches the session's desktop through xcb and the
// tools it runs.
QTEST_GUILESS_MAIN(OrlynPassagesTest)
#include "tst_orlynpassages.moc"
