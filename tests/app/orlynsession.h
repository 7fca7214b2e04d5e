#pragma once

// The real program under a private desktop with the accessibility bus, its
// diagnostic log on and the small dictionary of the accessibility fixtures,
// beside GTK text windows; and the desktop's tools the tests drive it with.

#include "accessiblelooks.h"
#include "atspisession.h"
#include "headlessdesktop.h"
#include "jsonuserdefaults.h"
#include "xdotoolsession.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRect>
#include <QRegularExpression>
#include <QTest>
#include <QtMath>
#include <csignal>
#include <functional>

class OrlynSession
{
public:
    using Shown = VisibleWindow;

    ~OrlynSession() { stop(); }

    // Empty when the desktop, its accessibility bus and a text window of
    // `lines` at `at` (none without lines) are up, else what is missing. `preferences` are stored
    // before the program starts; `withTray` starts a tray host too. The
    // statistics question is answered "no" beforehand, since its window
    // opens some seconds into every first start and takes clicks and window
    // counts meant for others; a null "consent.stats" leaves it unasked.
    QString startDesktop(QPoint at, const QStringList &lines, const QVariantMap &preferences = {},
                         bool withTray = false)
    {
        if (QString missing = desktop.start(withTray); !missing.isEmpty())
            return missing;
        if (windowManager)
            if (QString noManager = startWindowManager(); !noManager.isEmpty())
                return noManager;
        // The session of an earlier test left its named connection behind.
        QDBusConnection::disconnectFromBus(QStringLiteral("atspi-session"));
        if (QString noBus = atspi.start(desktop); !noBus.isEmpty())
            return noBus;
        if (!QDir(desktop.home()).mkpath(QStringLiteral("Applications/Orlyn"))
            || !QDir(desktop.home()).mkpath(QStringLiteral(".config/Orlyn")))
            return QStringLiteral("cannot make the program's folders");
        {
            QVariantMap stored{{QStringLiteral("debugLog"), true}, {QStringLiteral("consent.stats"), false},
                               // The exchange rates, asked some seconds after the
                               // start, go to a closed local port rather than to
                               // the network.
                               {QStringLiteral("ratesServer"), QStringLiteral("http://127.0.0.1:1/rates.xml")}};
            stored.insert(preferences);
            setPreferences(stored);
        }
        // No lines: a desktop with no window to read, as the program's
        // start often finds it.
        if (lines.isEmpty())
            return {};
        text = atspi.openGtkWindow(at, lines);
        if (!text.process)
            return QStringLiteral("the text window did not show");
        return {};
    }

    // Stores `preferences` for the program's next start; a null value
    // leaves the preference unset, as at a first start.
    void setPreferences(const QVariantMap &preferences) const
    {
        JsonUserDefaults defaults(desktop.home() + QStringLiteral("/.config/Orlyn/defaults.json"),
                                  [](const QString &) { return false; });
        for (auto it = preferences.cbegin(); it != preferences.cend(); ++it)
            if (it.value().isNull())
                defaults.remove(it.key());
            else
                defaults.setObject(it.key(), it.value());
        defaults.flush();
    }

    // Empty once the program says it started, else its output. The data
    // files are the accessibility fixtures' unless `dataDir` names others.
    QString startProgram(const QStringList &args = {}, const QString &dataDir = {})
    {
        QProcessEnvironment env = atspi.environment();
        env.insert(QStringLiteral("ORLYN_DATA_DIR"),
                   dataDir.isEmpty() ? QStringLiteral(ORLYN_TEST_DATA "/atspi") : dataDir);
        // No user language: the interface in its source language, French,
        // whatever the machine's.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.remove(QStringLiteral("LANGUAGE"));
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        orlyn.setProcessEnvironment(env);
        orlyn.start(program, args);
        if (!orlyn.waitForStarted(10000))
            return orlyn.errorString();
        const QDeadlineTimer started(HeadlessDesktop::kStartLimitMs);
        while (!err.contains("Orlyn: started") && orlyn.state() == QProcess::Running && !started.hasExpired()) {
            orlyn.waitForReadyRead(1000);
            err += orlyn.readAllStandardError();
        }
        return err.contains("Orlyn: started") ? QString() : QString::fromUtf8(err);
    }

    // Runs a tool of the session; its standard output, or none when it failed.
    std::optional<QByteArray> run(const QString &program, const QStringList &args) const
    {
        QProcess p;
        p.setProcessEnvironment(desktop.environment());
        p.start(program, args);
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return p.readAllStandardOutput();
    }
    bool xdotool(const QStringList &args) const { return ::xdotool(desktop, args).has_value(); }
    bool moveTo(QPointF p) const
    {
        return xdotool({QStringLiteral("mousemove"), QString::number(qRound(p.x())), QString::number(qRound(p.y()))});
    }

    // Where the pointer is now.
    QPoint pointer() const { return DesktopHand::pointer(desktop.display()).value_or(QPoint()); }
    // Moves the pointer from `from` to `to` as a hand does: a path of small
    // steps a few milliseconds apart, each a motion the program hears of,
    // never a jump. Steps of at most 3 pixels stay below the server's
    // pointer acceleration.
    bool glide(QPointF from, QPointF to) const
    {
        const QPointF way = to - from;
        const int steps = qMax(1, qCeil(qMax(qAbs(way.x()), qAbs(way.y())) / 3.0));
        QStringList args;
        QPoint at = from.toPoint();
        for (int i = 1; i <= steps; ++i) {
            const QPoint next = (from + way * (double(i) / steps)).toPoint();
            if (next == at)
                continue;
            args << QStringLiteral("mousemove_relative") << QStringLiteral("--") << QString::number(next.x() - at.x())
                 << QString::number(next.y() - at.y()) << QStringLiteral("sleep") << QStringLiteral("0.008");
            at = next;
        }
        return args.isEmpty() || xdotool(args);
    }

    // The program's windows on screen.
    QList<Shown> windows() const
    {
        return visibleWindows(desktop, orlyn.processId());
    }

    // The place of the program's window `id` once it has stopped moving: the
    // same place and size in two looks some 200 ms apart. A window that
    // slides in, fades in, re-fits to what it shows or is placed by the
    // window manager after it maps already answers on the accessibility bus
    // while it moves, and a rectangle read inside it then is where the
    // window was, not where it ends: read or click inside a window only
    // after this. Nothing when the window is not on screen, or still moves
    // after `limitMs`.
    std::optional<QRect> stillWindow(const QByteArray &id, int limitMs = kStillLimitMs) const
    {
        const auto place = [this, &id]() -> std::optional<QRect> {
            for (const Shown &w : windows())
                if (w.id == id)
                    return w.frame;
            return std::nullopt;
        };
        const QDeadlineTimer limit(limitMs);
        std::optional<QRect> last = place();
        while (last && !limit.hasExpired()) {
            QTest::qWait(kStillLookGapMs);
            const std::optional<QRect> now = place();
            if (now == last)
                return now;
            last = now;
        }
        return std::nullopt;
    }

    // The rectangle that `find` reads of something the program shows (a
    // control's, say), read again once the window that holds it has stopped
    // moving (stillWindow()); waited for until `find` has one, for at most
    // `limitMs`.
    std::optional<QRect> stillRect(const std::function<std::optional<QRect>()> &find,
                                   int limitMs = kStillLimitMs) const
    {
        const QDeadlineTimer limit(limitMs);
        do {
            // While its window moves, the rectangle may lie outside where
            // the window is by the time that is looked for: read again.
            if (const std::optional<QRect> first = find())
                for (const Shown &w : windows())
                    if (w.frame.contains(first->center())) {
                        const std::optional<QRect> still = stillWindow(w.id, int(limit.remainingTime()));
                        const std::optional<QRect> r = still ? find() : std::nullopt;
                        if (r && still->contains(r->center()))
                            return r;
                        break;
                    }
            QTest::qWait(kStillLookGapMs);
        } while (!limit.hasExpired());
        return std::nullopt;
    }

    // Where the program shows what a screen reader calls `name` (placeNamed()),
    // read once the window that holds it has stopped moving (stillRect()).
    std::optional<QRect> stillPlaceNamed(const QString &name, int limitMs = kStillLimitMs) const
    {
        return stillRect(
            [&]() -> std::optional<QRect> {
                const std::optional<Place> p = placeNamed(name);
                return p ? std::optional<QRect>(p->frame) : std::nullopt;
            },
            limitMs);
    }

    // The gap between the looks of stillWindow(), longer than a frame of any
    // animation, and its limit, long enough for a loaded machine.
    static constexpr int kStillLookGapMs = 200;
    static constexpr int kStillLimitMs = 60000;

    // What a screen reader calls each object the program shows, and where.
    using Place = AccessibleLooks::Place;
    QList<Place> places() const { return AccessibleLooks::places(desktop.environment(), orlyn.processId()); }
    // The names and texts the program shows, one a line.
    QString shownTexts() const { return AccessibleLooks::texts(desktop.environment(), orlyn.processId()); }
    // Where the program shows its control of `role` and `name`, when it shows
    // it with a size.
    std::optional<QRect> controlRect(const QString &role, const QString &name) const
    {
        return AccessibleLooks::controlRect(desktop.environment(), orlyn.processId(), role, name);
    }
    // What the look `which` of accessiblelooks.py prints of the program.
    QByteArray look(const QString &which, const QStringList &args) const
    {
        return AccessibleLooks::look(desktop.environment(), which, orlyn.processId(), args);
    }
    // Where the program shows what a screen reader calls `name`, when it
    // shows it with a width.
    std::optional<Place> placeNamed(const QString &name) const
    {
        for (const Place &p : places())
            if (p.name == name && p.frame.width() > 0)
                return p;
        return std::nullopt;
    }

    QByteArray log() const { return readLog(logPath()); }
    QString logPath() const { return desktop.home() + QStringLiteral("/Applications/Orlyn/debug.log"); }
    static QByteArray readLog(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The end of the program's log, written whole as a warning, for a
    // failure: QtTest cuts a failure's message at about 1 KB, which keeps
    // only the start of what led to it.
    void warnLogEnd() const { qWarning("the program's log ends:\n%s", log().right(4000).constData()); }

    // The program's windows on screen, where and titled, for a failure.
    QString describeWindows() const
    {
        QString out;
        for (const Shown &w : windows())
            out += QStringLiteral("%1,%2 %3x%4 «%5»; ")
                       .arg(w.frame.x())
                       .arg(w.frame.y())
                       .arg(w.frame.width())
                       .arg(w.frame.height())
                       .arg(w.title);
        return out;
    }

    // Whether `logPart`, a part of the program's log, tells a read's end:
    // its trace line ("[app] AX … → zh:图书馆 · 57 ms", or "→ rien · 12 ms").
    // The line that tells a rest taken comes at the read's start.
    static bool holdsReadEnd(const QByteArray &logPart)
    {
        static const QRegularExpression trace(QStringLiteral(" → \\S+ · \\d+ ms$"),
                                              QRegularExpression::MultilineOption);
        return trace.match(QString::fromUtf8(logPart)).hasMatch();
    }

    // Rests once on `at`, arriving from a pixel to its left as a hand does
    // (restAt), and waits up to `limitMs` for the read the program makes
    // there to be told in its log as `read`. Whether it was. The program
    // takes every rest, and the pointer stays, so a slow read still comes: a
    // rest is never made again, and a read that does not come fails, at once
    // when the program has ended.
    bool restOnce(QPointF at, const QByteArray &read, int limitMs) const
    {
        const qsizetype before = log().size();
        if (!restAt(desktop, at))
            return false;
        const auto told = [&] { return log().mid(before).contains(read); };
        (void)QTest::qWaitFor([&] { return told() || !ended().isEmpty(); }, limitMs);
        return told();
    }
    // The same for a program started by the test itself, which logs to
    // `logFile` in the session `on`.
    static bool restOnce(const HeadlessDesktop &on, const QString &logFile, QPointF at, const QByteArray &read,
                         int limitMs)
    {
        const qsizetype before = QFileInfo(logFile).size();
        if (!restAt(on, at))
            return false;
        return QTest::qWaitFor([&] { return readLog(logFile).mid(before).contains(read); }, limitMs);
    }

    // Empty while the program runs, else how it ended: a session waiting on
    // a program that crashed says so, not that a window never came.
    QString ended() const
    {
        if (orlyn.state() == QProcess::Running)
            return {};
        return orlyn.exitStatus() == QProcess::CrashExit
                   ? QStringLiteral("the program crashed")
                   : QStringLiteral("the program ended with code %1").arg(orlyn.exitCode());
    }

    // Ends the program; false when it did not end, or crashed.
    bool stopProgram()
    {
        if (orlyn.state() != QProcess::Running)
            return orlyn.exitStatus() == QProcess::NormalExit;
        ::kill(static_cast<pid_t>(orlyn.processId()), SIGTERM);
        return orlyn.waitForFinished(15000) && orlyn.exitStatus() == QProcess::NormalExit;
    }

    void stop()
    {
        stopProgram();
        desktop.stop();
    }

    // A terminal (xterm, which has nothing on the accessibility bus) with
    // `line` on its first row, its top left at `at` (a negative y puts its
    // bottom that far over the screen's bottom), in `environment` (the
    // session's, in UTF-8, when empty); null when it did not start.
    QProcess *startTerminal(QPoint at, int rows, int fontSize, const QString &line,
                            QProcessEnvironment environment = {}, int columns = 60,
                            const QString &font = QStringLiteral("Noto Sans Mono CJK SC"))
    {
        QProcessEnvironment env = environment.isEmpty() ? desktop.environment() : environment;
        if (environment.isEmpty())
            env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        const QString geometry = QStringLiteral("%1x%2+%3%4%5")
                                     .arg(columns)
                                     .arg(rows)
                                     .arg(at.x())
                                     .arg(at.y() < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                                     .arg(qAbs(at.y()));
        QProcess *term = desktop.startProcess(
            QStringLiteral("xterm"),
            {QStringLiteral("-bw"), QStringLiteral("0"), QStringLiteral("-geometry"), geometry, QStringLiteral("-fa"),
             font, QStringLiteral("-fd"), QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("-fs"), QString::number(fontSize),
             QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("printf '") + line + QStringLiteral("'; sleep 3600")},
            env);
        return term && term->waitForStarted(30000) ? term : nullptr;
    }

    // Preferences that read every language, translations sent nowhere.
    static QVariantMap everyLanguageRead()
    {
        QVariantMap preferences{{QStringLiteral("translationServer"), QStringLiteral("http://127.0.0.1:1")}};
        for (const char *mode : {"zhMode", "enMode", "frMode", "plMode", "jaMode", "ruMode", "thMode"})
            preferences.insert(QLatin1String(mode), qint64(0));
        return preferences;
    }

    // Empty once openbox manages the session's screen, else what is missing.
    QString startWindowManager()
    {
        QProcess *wm = desktop.startProcess(QStringLiteral("openbox"), {}, desktop.environment());
        if (!wm)
            return QStringLiteral("openbox is needed (package openbox)");
        const QDeadlineTimer limit(HeadlessDesktop::kStartLimitMs);
        while (wm->state() == QProcess::Running && !limit.hasExpired()) {
            const QByteArray check = run(QStringLiteral("xprop"), {QStringLiteral("-root"),
                                                                  QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                         .value_or(QByteArray());
            if (check.contains("window id"))
                return {};
            wm->waitForFinished(100); // a short poll that also sees it end
        }
        return QStringLiteral("openbox did not take the screen: ") + QString::fromLocal8Bit(wm->readAllStandardError());
    }

    // The session runs a window manager (openbox) under the windows it opens.
    bool windowManager = false;
    // Added to the program's environment.
    QHash<QString, QString> environment;
    // The program started; the one built beside the tests unless set.
    QString program = QStringLiteral(ORLYN_PROGRAM);
    HeadlessDesktop desktop;
    AtspiSession atspi;
    AtspiSession::Window text;
    QProcess orlyn;
    QByteArray err;
};
