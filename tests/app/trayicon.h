#pragma once

// The program's tray icon as a tray host docks it in a private X session, and
// the settings window a left click on it opens.

#include "dockedwindows.h"
#include "orlynsession.h"

#include <QDeadlineTimer>
#include <QTest>

namespace TrayIcon {

constexpr int kWaitMs = 60000;

// The program's icon as the tray host docked it: a window of the program's
// class inside another window than the root; 0 while there is none.
inline quint32 docked(const QString &display)
{
    const QList<DockedWindow> found = dockedWindows(display).value_or(QList<DockedWindow>());
    return found.isEmpty() ? 0 : found.first().id;
}

// The id of the program's window titled `title` on screen, empty when none shows.
inline QByteArray windowTitled(const OrlynSession &s, const QString &title)
{
    for (const OrlynSession::Shown &w : s.windows())
        if (w.title == title)
            return w.id;
    return {};
}

// The program's windows on screen but its docked icon.
inline QList<OrlynSession::Shown> windowsButIcon(const OrlynSession &s)
{
    const QByteArray icon = QByteArray::number(docked(s.desktop.display()));
    QList<OrlynSession::Shown> found = s.windows();
    found.removeIf([&icon](const OrlynSession::Shown &w) { return w.id == icon; });
    return found;
}

inline bool shown(const OrlynSession &s, const QString &title)
{
    return !windowTitled(s, title).isEmpty();
}

// A left click on the docked tray icon, which opens the settings window.
inline bool click(const OrlynSession &s)
{
    quint32 icon = 0;
    const QDeadlineTimer deadline(kWaitMs);
    while ((icon = docked(s.desktop.display())) == 0 && !deadline.hasExpired())
        QTest::qWait(100);
    return icon != 0
        && s.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icon),
                      QStringLiteral("4"), QStringLiteral("4")})
        && s.xdotool({QStringLiteral("click"), QStringLiteral("1")})
        && s.xdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                      QStringLiteral("0")});
}

inline const QString &settingsTitle()
{
    static const QString title = QStringLiteral("Réglages de Orlyn");
    return title;
}

// The settings window opened by a click on the tray icon, and stopped where
// it goes (a window manager places it after it maps). Right after another of
// the program's windows closes, on a loaded machine, the tray may not take
// the first click: a user would click again, and so does this.
// `title`: the window's in the interface language of the session.
inline bool openSettings(const OrlynSession &s, const QString &title = settingsTitle())
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!click(s))
            return false;
        if (QTest::qWaitFor([&s, &title] { return shown(s, title); }, kWaitMs / 3))
            return s.stillWindow(windowTitled(s, title)).has_value();
    }
    return false;
}

// Asks the window `id` to close as its title bar's close button does (the
// window manager's WM_DELETE_WINDOW message); false when it could not be sent.
inline bool askToClose(const QString &display, const QByteArray &id)
{
    bool ok = false;
    const xcb_window_t window = id.toUInt(&ok);
    if (!ok)
        return false;
    const QByteArray name = display.toLatin1();
    xcb_connection_t *c = xcb_connect(name.constData(), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const auto atom = [c](const char *atomName) -> xcb_atom_t {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(atomName)), atomName), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        free(r);
        return a;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom("WM_DELETE_WINDOW");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = deleteWindow;
    message.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&message));
    xcb_generic_error_t *error = xcb_request_check(c, sent);
    ok = protocols != XCB_ATOM_NONE && deleteWindow != XCB_ATOM_NONE && !error;
    free(error);
    xcb_disconnect(c);
    return ok;
}

// The settings window closed as a user closes it, and gone from the screen.
inline bool closeSettings(const OrlynSession &s)
{
    const QByteArray id = windowTitled(s, settingsTitle());
    return !id.isEmpty() && askToClose(s.desktop.display(), id)
        && QTest::qWaitFor([&s] { return !shown(s, settingsTitle()); }, kWaitMs);
}

} // namespace TrayIcon
