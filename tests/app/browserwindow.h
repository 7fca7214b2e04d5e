#pragma once

// A real browser on a private desktop: started as a user runs it, its output
// in a file, and the numbers its page's own script writes in the window's
// title (where the browser laid the text out on screen, which the test must
// know without asking the accessibility bus: a first request would wake the
// browser's tree).

#include "headlessdesktop.h"
#include "xdotoolsession.h"

#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <unistd.h>

// Debian's Chromium with its accessibility on, a profile of its own, reaching
// for no server, its window at `window`.
inline QStringList chromiumArguments(const QString &profile, QRect window)
{
    QStringList args{QStringLiteral("--force-renderer-accessibility"),
                     QStringLiteral("--user-data-dir=") + profile,
                     QStringLiteral("--no-first-run"),
                     QStringLiteral("--no-default-browser-check"),
                     QStringLiteral("--password-store=basic"),
                     QStringLiteral("--disable-background-networking"),
                     QStringLiteral("--window-position=%1,%2").arg(window.x()).arg(window.y()),
                     QStringLiteral("--window-size=%1,%2").arg(window.width()).arg(window.height())};
    // Its sandbox refuses to run as root.
    if (::geteuid() == 0)
        args << QStringLiteral("--no-sandbox");
    return args;
}

// `browser` run with `args` in `env`, its output going to the file `log`,
// never into a full pipe; null when it did not start.
inline QProcess *startBrowser(HeadlessDesktop &desktop, const QString &browser, const QStringList &args,
                              QProcessEnvironment env, const QString &log)
{
    env.insert(QStringLiteral("ORLYN_BROWSER_LOG"), log);
    return desktop.startProcess(
        QStringLiteral("sh"),
        QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >\"$ORLYN_BROWSER_LOG\" 2>&1"), browser}
            + args,
        env);
}

// A visible window whose title is `prefix` and then `count` numbers: its id
// and the numbers.
struct TitleReport
{
    QByteArray id;
    QList<int> numbers;
};

inline std::optional<TitleReport> titleReport(const HeadlessDesktop &desktop, const QString &prefix, int count)
{
    const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (const VisibleWindow &window : DesktopHand::viewableWindows(desktop.display())) {
        if (!window.title.startsWith(prefix + QLatin1Char(' ')))
            continue;
        TitleReport report{window.id, {}};
        for (const QRegularExpressionMatch &m : number.globalMatch(window.title.mid(prefix.size())))
            report.numbers << m.captured().toInt();
        if (report.numbers.size() == count)
            return report;
    }
    return std::nullopt;
}
