#pragma once

// The program's words window, as the quiz sessions drive it: found by its
// title and given the keyboard.

#include "orlynsession.h"

#include <QDeadlineTimer>
#include <QTest>

namespace WordsWindowSession {

inline const QString kTitle = QStringLiteral("☆ Mes mots");

// Gives the words window the keyboard, as one would without a window manager.
inline bool focus(OrlynSession &s)
{
    QByteArray window;
    const QDeadlineTimer shown(30000);
    while (window.isEmpty() && !shown.hasExpired()) {
        for (const OrlynSession::Shown &w : s.windows())
            if (w.title == kTitle)
                window = w.id;
        if (window.isEmpty())
            QTest::qWait(200);
    }
    if (window.isEmpty())
        return false;
    return QTest::qWaitFor(
        [&] {
            return s.xdotool({QStringLiteral("windowfocus"), QString::fromLatin1(window)})
                   && s.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")})
                              .value_or(QByteArray())
                              .trimmed()
                          == window;
        },
        30000);
}

} // namespace WordsWindowSession
