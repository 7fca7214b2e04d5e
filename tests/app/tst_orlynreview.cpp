#include "accessiblelooks.h"
#include "atspisession.h"
#include "fakechatserver.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "refdate.h"
#include "savedword.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The program's windows that a tray host has docked: children of another
// window than the root, named by the program's process id.
QList<quint32> dockedWindows(const QString &display, qint64 pid)
{
    QList<quint32> found;
    const QByteArray name = display.toLatin1();
    xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return found;
    }
    const QByteArray pidName = "_NET_WM_PID";
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(pidName.size()), pidName.constData()), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    QList<xcb_window_t> pending{root};
    while (atom && !pending.isEmpty()) {
        const xcb_window_t w = pending.takeFirst();
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (!tree)
            continue;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            pending << children[i];
            if (w == root)
                continue;
            xcb_get_property_reply_t *p = xcb_get_property_reply(
                c, xcb_get_property(c, 0, children[i], atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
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

// This process runs no platform: the time is the system's.
double now()
{
    return RefDate::fromDateTime(QDateTime::currentDateTimeUtc());
}

SavedWord newWord(const QString &text, const QString &definition, double ageDays)
{
    SavedWord w;
    w.id = QUuid::createUuid();
    w.word = text;
    w.lang = QStringLiteral("fr");
    w.definition = definition;
    w.context = QStringLiteral("Le ") + text + QStringLiteral(" dort ici.");
    // A verified translation: the card asks no server or AI for one, whose
    // late answer would change the file while the test compares it (another
    // program on this machine may answer at the local model's address).
    w.sentenceMeaning = QStringLiteral("The ") + definition + QStringLiteral(" sleeps here.");
    w.date = now() - ageDays * 86400;
    return w;
}

// The program's local model: a theme for each word it is asked to sort, an
// emoji for a work.
QString chatAnswer(const QString &prompt)
{
    if (prompt.contains(QStringLiteral("Classe chaque mot")))
        return QStringLiteral("1: nourriture");
    return QStringLiteral("🎬");
}

} // namespace

// The review from the tray menu, with the real program: a grade lands in the
// kept-word file at once with the day's counter; a throw is undone byte for
// byte; a re-read of a new word counts nothing.
class OrlynReviewTest : public QObject
{
    Q_OBJECT

    HeadlessDesktop desktop;
    AtspiSession atspi;
    QProcess orlyn;
    QByteArray err;
    // The local model answers on a thread of its own: this one blocks on the tools it runs.
    QThread servers;
    QObject *serverSide = nullptr;
    FakeChatServer *chat = nullptr;

    QStringList prompts()
    {
        QStringList out;
        QMetaObject::invokeMethod(serverSide, [&] { out = chat->prompts(); }, Qt::BlockingQueuedConnection);
        return out;
    }

    // Every name and text the program shows, one a line.
    QString shownTexts()
    {
        return AccessibleLooks::texts(atspi.environment(), orlyn.processId());
    }

    // The texts shown once one of them holds `part`, or the last texts read
    // when it never does. It stops at the first sighting: a reading taken
    // while the page is rebuilt misses texts that are there a moment later,
    // so asking twice may see it and then not.
    QString textsOnceShown(const QString &part, qint64 limitMs = 60000)
    {
        const QDeadlineTimer limit(limitMs);
        QString texts;
        do {
            texts = shownTexts();
            if (texts.contains(part))
                break;
            QTest::qWait(100);
        } while (!limit.hasExpired());
        return texts;
    }

    std::optional<QByteArray> run(const QString &program, const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = atspi.environment();
        p.setProcessEnvironment(env);
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return p.readAllStandardOutput();
    }
    bool xdotool(const QStringList &args) { return run(QStringLiteral("xdotool"), args).has_value(); }

    // Presses a control of the program by its accessible name, as soon as it shows.
    bool press(const QString &name, qint64 limitMs = 60000)
    {
        const QDeadlineTimer limit(limitMs);
        while (!limit.hasExpired()) {
            if (run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORLYN_TEST_DATA "/app/press.py"),
                                                QString::number(orlyn.processId()), name}))
                return true;
            orlyn.waitForReadyRead(200);
            err += orlyn.readAllStandardError();
        }
        return false;
    }

    QByteArray reviewWindow()
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--name"), QStringLiteral("Mes mots$")})
            .value_or(QByteArray())
            .split('\n')
            .value(0)
            .trimmed();
    }

    // A key pressed in the review window, which has the keyboard.
    bool key(const QString &name)
    {
        const QByteArray window = reviewWindow();
        return !window.isEmpty()
               && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)})
               && xdotool({QStringLiteral("key"), name});
    }

    // Starts the program and opens its review from the tray menu.
    void startAndOpenReview()
    {
        const QString home = desktop.home();
        QProcessEnvironment env = atspi.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"), QStringLiteral(ORLYN_TEST_DATA "/atspi"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.remove(QStringLiteral("LANGUAGE"));
        orlyn.setProcessEnvironment(env);
        orlyn.start(QStringLiteral(ORLYN_PROGRAM), {});
        QVERIFY(orlyn.waitForStarted(10000));
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        QVERIFY2(err.contains("Orlyn: started"), err.constData());

        // The tray menu: a right click on the docked icon, then its review entry.
        QList<quint32> icons;
        QTRY_VERIFY_WITH_TIMEOUT(!(icons = dockedWindows(desktop.display(), orlyn.processId())).isEmpty(), 60000);
        const QDeadlineTimer opened(120000);
        while (reviewWindow().isEmpty() && !opened.hasExpired()) {
            QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icons.first()),
                             QStringLiteral("4"), QStringLiteral("4"), QStringLiteral("click"), QStringLiteral("3")}));
            // Menus are popups, outside the accessible tree: the items are
            // told as the keyboard walks through them.
            run(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ORLYN_TEST_DATA "/app/menuchoose.py"),
                                                     QString::number(orlyn.processId()), QStringLiteral("Ruzera")});
            const QDeadlineTimer shown(5000);
            while (reviewWindow().isEmpty() && !shown.hasExpired())
                QTest::qWait(200);
        }
        QVERIFY2(!reviewWindow().isEmpty(), (err + readAll(home + "/Applications/Orlyn/debug.log")).constData());
    }

private slots:
    void reviewFromTheTrayMenu()
    {
        servers.start();
        serverSide = new QObject;
        serverSide->moveToThread(&servers);
        QString listening;
        QMetaObject::invokeMethod(
            serverSide,
            [&] {
                chat = new FakeChatServer;
                if (!chat->listen(0))
                    listening = chat->errorString();
                chat->answer = chatAnswer;
            },
            Qt::BlockingQueuedConnection);
        QVERIFY2(listening.isEmpty(), qPrintable(listening));
        const QString missing = desktop.start(true);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        const QString noBus = atspi.start(desktop);
        QVERIFY2(noBus.isEmpty(), qPrintable(noBus));
        const QString home = desktop.home();
        const QString defaultsPath = home + QStringLiteral("/.config/Orlyn/defaults.json");
        const QString words = home + QStringLiteral("/.local/share/Orlyn/mots.json");
        QVERIFY(QDir(home).mkpath(QStringLiteral("Applications/Orlyn")));
        QVERIFY(QDir(home).mkpath(QStringLiteral(".config/Orlyn")));
        {
            JsonUserDefaults defaults(defaultsPath, [](const QString &) { return false; });
            defaults.setObject(QStringLiteral("debugLog"), true);
            defaults.setObject(QStringLiteral("dailyReview"), false);
            defaults.setObject(QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1"));
            // The review page's last choice was its cards (the quiz otherwise).
            defaults.setInteger(QStringLiteral("reviewMode"), 0);
            // The deck of one theme, chosen at an earlier showing; a local
            // model that sorts kept words by theme.
            defaults.setObject(QStringLiteral("reviewTheme"), QStringLiteral("nature"));
            defaults.setObject(QStringLiteral("localModelServer"), chat->base());
            defaults.setInteger(QStringLiteral("aiProvider"), 0);
            defaults.flush();
        }
        SavedWord chat = newWord(QStringLiteral("chat"), QStringLiteral("cat"), 3);
        chat.theme = QStringLiteral("nature");
        chat.source = QStringLiteral("Amélie");
        SavedWord chien = newWord(QStringLiteral("chien"), QStringLiteral("dog"), 2);
        chien.theme = QStringLiteral("nature");
        // Kept without a theme: the review's showing has it sorted.
        const SavedWord pain = newWord(QStringLiteral("pain"), QStringLiteral("bread"), 1);
        QVERIFY(writeAll(words, SavedWordFile::encode({chat, chien, pain})));

        startAndOpenReview();
        if (QTest::currentTestFailed())
            return;
        // A pointer that rests on the window, ending with a move as a mouse makes.
        QVERIFY(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::fromLatin1(reviewWindow()),
                         QStringLiteral("40"), QStringLiteral("40")}));
        QVERIFY(xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                         QStringLiteral("0")}));

        auto stored = [&](const QString &text) {
            const std::optional<QList<SavedWord>> all = SavedWordFile::decode(readAll(words));
            for (const SavedWord &w : all.value_or(QList<SavedWord>()))
                if (w.word == text)
                    return std::optional<SavedWord>(w);
            return std::optional<SavedWord>();
        };
        auto counter = [&](const QString &key) {
            return JsonUserDefaults::peek(defaultsPath).value_or(QVariantMap()).value(key);
        };
        // The themes reach the review: the card names its word's theme, the
        // theme menu offers it and the stored choice of theme outlives the
        // showing; the work line leads with the work's emoji. The showing
        // sorted the word without a theme.
        const QString themed = textsOnceShown(QStringLiteral("🌿 Nature et météo"));
        QVERIFY2(themed.contains(QStringLiteral("🌿 Nature et météo")), qPrintable(themed));
        QCOMPARE(counter(QStringLiteral("reviewTheme")).toString(), QStringLiteral("nature"));
        const QStringList lines = themed.split(u'\n');
        const auto workLine = std::find_if(lines.cbegin(), lines.cend(),
                                           [](const QString &l) { return l.endsWith(QStringLiteral(" Amélie")); });
        QVERIFY2(workLine != lines.cend(), qPrintable(lines.join(u'\n')));
        QVERIFY2(!workLine->front().isSpace() && workLine->size() > 7, qPrintable(*workLine));
        QTRY_COMPARE_WITH_TIMEOUT(stored(QStringLiteral("pain")).value_or(SavedWord()).theme,
                                  std::optional<QString>(QStringLiteral("nourriture")), 60000);
        QVERIFY(prompts().join(u'\n').contains(QStringLiteral("1. pain")));

        // "5" on the first new word: step 2, due in 7 days, one new card today.
        const double before = now();
        QVERIFY(key(QStringLiteral("5")));
        QTRY_VERIFY_WITH_TIMEOUT(stored(QStringLiteral("chat")) && stored(QStringLiteral("chat"))->reviewStep == 2,
                                 60000);
        const SavedWord graded = *stored(QStringLiteral("chat"));
        QVERIFY(graded.reviewDue);
        QVERIFY2(*graded.reviewDue >= before + 7 * 86400 - 5 && *graded.reviewDue <= now() + 7 * 86400 + 5,
                 qPrintable(QString::number(*graded.reviewDue - before)));
        QTRY_COMPARE_WITH_TIMEOUT(counter(QStringLiteral("review.newCount")).toLongLong(), 1LL, 60000);

        // Backspace, "Je le connais", then the undo within 10 s: the file as it was.
        const QByteArray afterGrade = readAll(words);
        QVERIFY(key(QStringLiteral("BackSpace")));
        QVERIFY2(press(QStringLiteral("Je le connais")), err.constData());
        QTRY_VERIFY_WITH_TIMEOUT(stored(QStringLiteral("chien"))
                                     && stored(QStringLiteral("chien"))->archived == QStringLiteral("known"),
                                 30000);
        QVERIFY2(press(QStringLiteral("↩︎ Annuler"), 8000), err.constData());
        QTRY_COMPARE_WITH_TIMEOUT(readAll(words), afterGrade, 30000);

        // "0" on a new word: re-read, no counter moves.
        QVERIFY(key(QStringLiteral("0")));
        QTRY_VERIFY_WITH_TIMEOUT(stored(QStringLiteral("chien")) && stored(QStringLiteral("chien"))->reviewDue, 60000);
        QCOMPARE(stored(QStringLiteral("chien"))->reviewStep, std::nullopt);
        QCOMPARE(counter(QStringLiteral("review.newCount")).toLongLong(), 1LL);
        QVERIFY(!counter(QStringLiteral("review.oldCount")).isValid());

        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
    }

    // Only words kept today, none due before tomorrow: the review says so
    // and offers the new words, whose cards one press shows.
    void nothingDueOffersTheNewWords()
    {
        if (orlyn.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
            QVERIFY(orlyn.waitForFinished(15000));
        }
        QVERIFY2(!desktop.display().isEmpty(), "the first case starts the desktop");
        const QString home = desktop.home();
        {
            JsonUserDefaults defaults(home + QStringLiteral("/.config/Orlyn/defaults.json"),
                                      [](const QString &) { return false; });
            defaults.remove(QStringLiteral("reviewTheme"));
            defaults.setInteger(QStringLiteral("reviewMode"), 0);
            defaults.flush();
        }
        const QString words = home + QStringLiteral("/.local/share/Orlyn/mots.json");
        QVERIFY(writeAll(words, SavedWordFile::encode({newWord(QStringLiteral("lapin"), QStringLiteral("rabbit"), 0.05),
                                                       newWord(QStringLiteral("renard"), QStringLiteral("fox"), 0.1)})));
        err.clear();
        startAndOpenReview();
        if (QTest::currentTestFailed())
            return;
        const QString nothing = textsOnceShown(QStringLiteral("Rien à relire pour l'instant."));
        QVERIFY2(nothing.contains(QStringLiteral("Rien à relire pour l'instant.")), qPrintable(nothing));
        QVERIFY2(press(QStringLiteral("⚪ Voir les 2 nouveaux mots")), qPrintable(shownTexts()));
        const QString card = textsOnceShown(QStringLiteral(" dort ici."));
        QVERIFY2(card.contains(QStringLiteral(" dort ici.")), qPrintable(card));
        QVERIFY2(!card.contains(QStringLiteral("Rien à relire pour l'instant.")), qPrintable(card));
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        QVERIFY(orlyn.waitForFinished(15000));
    }

    void cleanupTestCase()
    {
        if (orlyn.state() == QProcess::Running) {
            ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
            orlyn.waitForFinished(15000);
        }
        desktop.stop();
        if (serverSide) {
            QMetaObject::invokeMethod(serverSide, [this] { delete chat; }, Qt::BlockingQueuedConnection);
            servers.quit();
            servers.wait();
            delete serverSide;
        }
    }
};

QTEST_GUILESS_MAIN(OrlynReviewTest)
#include "tst_orlynreview.moc"
