#pragma once

#include "activewindow.h"

#include <QMutex>

struct xcb_connection_t;

// The window named by the root window's _NET_ACTIVE_WINDOW: its title from
// _NET_WM_NAME (WM_NAME when absent), its program from WM_CLASS (the class
// part as name, the instance part as identifier), and whether it is ours from
// _NET_WM_PID. Opens its own connection to the display in $DISPLAY (or the
// one given) on first use and keeps it.
class X11ActiveWindow : public ActiveWindow
{
public:
    explicit X11ActiveWindow(QByteArray display = {});
    ~X11ActiveWindow() override;

    std::optional<FrontWindow> front() const override;
    // The client window on top there, from the window manager's stacking list
    // or, without one, the root's children.
    std::optional<FrontWindow> at(QPoint point) const override;
    // Asks the window manager (_NET_ACTIVE_WINDOW, as a pager would); with
    // none running, gives the window the input focus itself.
    bool activate(quint64 window) override;

private:
    xcb_connection_t *connection() const;
    static FrontWindow describe(xcb_connection_t *c, quint32 window);

    QByteArray m_display;
    mutable QMutex m_mutex;
    mutable xcb_connection_t *m_connection = nullptr;
};
