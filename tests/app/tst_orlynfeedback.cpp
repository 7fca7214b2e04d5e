/*
 * Drives the real program on a test desktop from the outside: simulated mouse and keys go in, and
 * results are read back from the requests a local server received, the program's saved defaults
 * and the controls on screen. The one test runs as a chain, since the tray and report steps go on
 * with the same running program that was given consent before. Waits poll with a time limit, so a
 * slow machine delays the test instead of failing it at once. The helpers above the class find the
 * tray icon's window over a separate X connection and cut tool output down to its first line.
 */
#include "ai/fakeaiserver.h"
#include "jsonuserdefaults.h"
#include "orlynsession.h"

#include <QDeadlineTimer>
#include <QTest>
#include <xcb/xcb.h>

namespace {

// Two minutes for one wait, not for the whole test; a wait ends as soon as its condition holds.
constexpr int kWaitMs = 120000;

// The program's windows that a tray host has docked: children of another
// window than the root, named by the program's process id.
QList<quint32> dockedWindows(const QString &display, qint64 pid)
{
    // An empty list means no docked window or no connection alike; the caller asks again until its
    // time runs out.
    QList<quint32> found;
    const QByteArray name = display.toLatin1();
    xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        // A failed xcb connection is still an object that has to be released.
        xcb_disconnect(c);
        return found;
    }
    const QByteArray pidName = "_NET_WM_PID";
    // The second argument 0 has the server create the atom if no client has used the name yet, so
    // a lookup before the program sets it still works.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(pidName.size()), pidName.constData()), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    // Breadth-first walk: a window is taken from the front and its children join the back, so
    // icons nested several levels deep are reached.
    QList<xcb_window_t> pending{root};
    while (atom && !pending.isEmpty()) {
        const xcb_window_t w = pending.takeFirst();
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        // A window can be destroyed between being listed and being asked about; it is skipped and
        // the walk goes on.
        if (!tree)
            continue;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            pending << children[i];
            // Direct children of the root are ordinary top-level windows, so they aren't tested
            // themselves, but they were queued above and their own children will be.
            if (w == root)
                continue;
            xcb_get_property_reply_t *p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
            // One 32-bit item is asked for, so a usable answer is exactly 4 bytes long; a window
            // without the property gives length 0, and the value isn't read.
            if (p && xcb_get_property_value_length(p) == 4
                && *static_cast<const quint32 *>(xcb_get_property_value(p)) == quint32(pid))
                found << children[i];
            free(p);
        }
        free(tree);
    }
    free(atom);
    xcb_disconnect(c);
    return found;
}

QByteArray firstLine(const std::optional<QByteArray> &out)
{
    // No output and empty output both give an empty array. With several matches, "123\n456\n"
    // becomes "123".
    return out.value_or(QByteArray()).split('\n').value(0).trimmed();
}

} // namespace

// Statistics and feedback with the real program against a product server on
// this machine: nothing leaves before the user's yes; the yes given in the
// consent window sends one weekly report; the tray menu's report entry sends
// what the user typed, without the log.
class OrlynFeedbackTest : public QObject
{
    Q_OBJECT

private slots:
    void consentThenReportThroughTheTray()
    {
        FakeAIServer server;
        server.reply("/v1/ping", 200, "");
        server.reply("/v1/feedback", 200, R"({"ok":true})");

        // What the user's consent governs: the weekly figures and what the
        // report window sends. The exchange rates the product server also
        // serves are fetched without it and carry nothing of the user's.
        const auto reports = [&server] {
            QList<FakeAIServer::Request> out;
            for (const FakeAIServer::Request &r : server.requests())
                if (r.path != "/v1/rates")
                    out << r;
            return out;
        };
        // Declared after the server, so it is destroyed before it, also when a failed check leaves
        // the test early.
        OrlynSession s;
        const QString missing = s.startDesktop(QPoint(40, 40), {QStringLiteral("Bonjour")},
                                               {{QStringLiteral("productServer"), server.base()},
                                                {QStringLiteral("hkIntro143"), true},
                                                {QStringLiteral("welcome181"), true},
                                                {QStringLiteral("dailyReview"), false},
                                                {QStringLiteral("consent.stats"), QVariant()},
                                                {QStringLiteral("translationServer"),
                                                 QStringLiteral("http://127.0.0.1:1")}},
                                               true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        // Makes Qt expose its controls to accessibility even when no assistive tool is announced.
        // It goes in before the program starts, as a running process keeps the environment it was
        // given.
        s.environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // The text window has the keyboard before the consent shows.
        const QByteArray textWindow = firstLine(s.run(QStringLiteral("xdotool"),
                                                      {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                       QStringLiteral("--name"), QStringLiteral("^Texte$")}));
        QVERIFY(!textWindow.isEmpty());
        QVERIFY(s.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(textWindow)}));
        const QString notStarted = s.startProgram();
        QVERIFY2(notStarted.isEmpty(), qPrintable(notStarted));

        // The consent window comes about 25 s after the start; nothing was
        // sent before it.
        std::optional<QRect> yes;
        const QDeadlineTimer consentLimit(kWaitMs);
        // The lookup is repeated about twice a second, with the silence checked on each round.
        // qWait keeps this process's event loop running, which a plain sleep would not.
        while (!(yes = s.controlRect(QStringLiteral("push button"), QStringLiteral("Oui, j'aide")))
               && !consentLimit.hasExpired()) {
            QVERIFY(reports().isEmpty());
            QTest::qWait(500);
        }
        QVERIFY2(yes, (s.log() + s.err).constData());
        // The round that found the button skipped the loop's body, so the silence is checked once
        // more, before the click.
        QVERIFY(reports().isEmpty());
        for (const FakeAIServer::Request &r : server.requestsTo("/v1/rates"))
            QVERIFY(r.body.isEmpty());
        // The consent window must not have taken the keyboard from the text window.
        QCOMPARE(firstLine(s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})), textWindow);

        QVERIFY(s.moveTo(yes->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        const QString defaultsPath = s.desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json");
        // While the defaults can't be read or hold no answer, the value is an invalid QVariant,
        // which differs from true, so the wait goes on.
        QTRY_COMPARE_WITH_TIMEOUT(JsonUserDefaults::peek(defaultsPath)
                                      .value_or(QVariantMap())
                                      .value(QStringLiteral("consent.stats")),
                                  QVariant(true), kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo("/v1/ping").size(), 1, kWaitMs);
        const QJsonObject ping = server.requestsTo("/v1/ping").first().json();
        QStringList keys = ping.keys();
        keys.sort();
        // The comparison is exact: a figure added to or dropped from the weekly report fails here
        // until this list follows.
        QCOMPARE(keys, (QStringList{"ai", "days7", "device", "fiches", "lang", "learned", "mac", "streak", "usage",
                                    "version", "words", "words7", "zones"}));
        QTRY_VERIFY_WITH_TIMEOUT(JsonUserDefaults::peek(defaultsPath)
                                     .value_or(QVariantMap())
                                     .value(QStringLiteral("stats.lastPing"))
                                     .isValid(),
                                 kWaitMs);

        // The tray menu: Aide, then its report entry.
        QList<quint32> icons;
        // The assignment runs again on each try, so icons holds the latest look, and first() below
        // has an element to take.
        QTRY_VERIFY_WITH_TIMEOUT(!(icons = dockedWindows(s.desktop.display(), s.orlyn.processId())).isEmpty(),
                                 kWaitMs);
        std::optional<QRect> editor;
        const QDeadlineTimer opened(kWaitMs);
        // One attempt is a right click on the icon, the two menu choices and up to 10 s for the
        // window. The choices' results aren't checked: the message field appearing is what counts,
        // and a missed menu leads to another attempt.
        while (!(editor = s.controlRect(QStringLiteral("text"), QStringLiteral("Ton message")))
               && !opened.hasExpired()) {
            QVERIFY(s.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icons.first()),
                               QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("click"), QStringLiteral("3")}));
            s.run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORLYN_TEST_DATA "/app/menuchoose.py"),
                                                       QString::number(s.orlyn.processId()), QStringLiteral("Aide")});
            s.run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORLYN_TEST_DATA "/app/menuchoose.py"),
                                                       QString::number(s.orlyn.processId()),
                                                       QStringLiteral("Signaler un problème")});
            const QDeadlineTimer shown(10000);
            while (!(editor = s.controlRect(QStringLiteral("text"), QStringLiteral("Ton message")))
                   && !shown.hasExpired())
                QTest::qWait(300);
            // Leaves before the Escapes below, which would otherwise go to the report window just
            // opened.
            if (editor)
                break;
            // Two presses, for the submenu and the menu, so the next attempt starts from a closed
            // one.
            s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            s.xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        }
        QVERIFY2(editor, (s.log() + s.err).constData());

        // Typed text, then Send.
        QVERIFY(s.moveTo(editor->center()));
        // The click puts the keyboard in the message field; xdotool types into whatever has the
        // focus.
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QVERIFY(s.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"),
                           QStringLiteral("Le bouton plante")}));
        std::optional<QRect> send;
        QTRY_VERIFY_WITH_TIMEOUT((send = s.controlRect(QStringLiteral("push button"), QStringLiteral("Envoyer"))),
                                 kWaitMs);
        QVERIFY(s.moveTo(send->center()));
        QVERIFY(s.xdotool({QStringLiteral("click"), QStringLiteral("1")}));
        QVERIFY(s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                           QStringLiteral("0")}));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo("/v1/feedback").size(), 1, kWaitMs);
        const QJsonObject feedback = server.requestsTo("/v1/feedback").first().json();
        // The blank line after the typed text is part of the check: what the program adds must
        // stay apart from the user's words.
        QVERIFY2(feedback.value(u"message").toString().startsWith(QStringLiteral("Le bouton plante\n\n")),
                 qPrintable(feedback.value(u"message").toString()));
        // Holds for an absent log as well as an empty one, since toString() gives an empty string
        // for both.
        QCOMPARE(feedback.value(u"log").toString(), QString());
        QCOMPARE(feedback.value(u"platform").toString(), QStringLiteral("linux"));

        // The thanks line, then the window closes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(s.controlRect(QStringLiteral("label"), QStringLiteral("✅ Envoyé, merci ! On lit tout."))
                                     || !s.controlRect(QStringLiteral("text"), QStringLiteral("Ton message")),
                                 kWaitMs);
        // The wait above can end on the thanks line with the window still open; this one ends when
        // the message field is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!s.controlRect(QStringLiteral("text"), QStringLiteral("Ton message")), kWaitMs);
        // Still one report of each: nothing sent twice.
        QCOMPARE(server.requestsTo("/v1/ping").size(), 1);
        // The earlier wait stopped at the first arrival, so a second copy sent while the window
        // closed would show up here.
        QCOMPARE(server.requestsTo("/v1/feedback").size(), 1);
        QVERIFY(s.stopProgram());
    }
};

// No GUI application is needed in the test process itself; it still gets the core application
// whose event loop the waits run.
QTEST_GUILESS_MAIN(OrlynFeedbackTest)
#include "tst_orlynfeedback.moc"
