#pragma once

#include "../taskswitcher.h"

#include <QObject>

class QWindow;

// Keeps the program's ordinary windows out of the taskbar and the pager
// (_NET_WM_STATE_SKIP_TASKBAR and _SKIP_PAGER) while they are not to be
// listed. Windows are marked when their native window is made, before they
// are mapped, and marked again through the window manager when the choice
// changes while they are open. Popups, tool tips and tool windows are left
// as the toolkit makes them. Main thread.
class X11TaskSwitcher : public QObject, public TaskSwitcher
{
public:
    X11TaskSwitcher();

    void setListed(bool listed) override;
    bool isListed() const override { return m_listed; }

    // Whether the X server holds the skip-taskbar state for `window`; false
    // without an X11 connection.
    static bool skipsTaskbar(QWindow *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply(QWindow *window) const;

    bool m_listed = true;
};
