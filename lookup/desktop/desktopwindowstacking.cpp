#include "desktopwindowstacking.h"

#include "x11windows.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

DesktopWindowStacking::DesktopWindowStacking()
    : m_windows(std::make_unique<X11Windows>())
{
}

DesktopWindowStacking::~DesktopWindowStacking() = default;

bool DesktopWindowStacking::ownWindowAt(QPointF p) const
{
    // Where none of the program's windows reaches, the window on top is not
    // one of them: the server is not asked. One of its windows that stays
    // over all others (the bubble, the chip, a card) is on top wherever it
    // takes input, whatever the server's lists hold: an override-redirect
    // window is in no window manager's list, and the click shield above it
    // names no process.
    bool within = false;
    const qreal ratio = qApp && qApp->devicePixelRatio() > 0 ? qApp->devicePixelRatio() : 1.0;
    // The windows embedded in another program's (the tray icon, docked in
    // the panel's tray) are counted too: the toolkit's list of top-level
    // windows leaves them out, and the window on top there is the panel's.
    QList<const QWindow *> shown;
    if (qGuiApp)
        for (const QWindow *w : QGuiApplication::allWindows())
            if (w->isTopLevel() && w->isVisible() && w->type() != Qt::Desktop)
                shown << w;
    // The toolkit's frame where the server has the window: a window manager
    // may have placed it some pixels from where the toolkit believes, and the
    // tray icon's toolkit geometry is its place in the panel's tray, which
    // would make the screen's top left corner the program's.
    QList<QRectF> serverFrames;
    if (m_windows->isConnected() && !shown.isEmpty()) {
        QList<quint32> ids;
        for (const QWindow *w : std::as_const(shown))
            ids << quint32(w->winId());
        for (const QRect &r : m_windows->framesOf(ids))
            serverFrames << QRectF(QPointF(r.topLeft()) / ratio, QSizeF(r.size()) / ratio);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWindow *w = shown.at(i);
        if (!QRectF(X11Windows::placedFrame(w->frameGeometry(), w->geometry(), serverFrames.value(i).toAlignedRect()))
                 .contains(p))
            continue;
        within = true;
        if (staysOnTop(w->flags()))
            return true;
    }
    if (!within || !m_windows->isConnected())
        return false;
    // The stack is read once for a point the pointer rests on, not at every
    // pass of the rest; later the windows may have changed.
    if (m_asked && m_asked->point == p && m_askedAt.isValid() && m_askedAt.elapsed() < kAnswerKeptMs)
        return m_asked->own;
    const std::optional<qint64> pid = m_windows->processAt((p * ratio).toPoint());
    const bool own = pid && *pid == QCoreApplication::applicationPid();
    m_asked = Asked{p, own};
    m_askedAt.start();
    return own;
}

bool DesktopWindowStacking::staysOnTop(Qt::WindowFlags flags)
{
    if (flags.testFlag(Qt::WindowTransparentForInput))
        return false; // a press there goes to the window below
    return flags.testFlag(Qt::WindowStaysOnTopHint) || flags.testFlag(Qt::X11BypassWindowManagerHint)
           || (flags & Qt::WindowType_Mask) == Qt::ToolTip || (flags & Qt::WindowType_Mask) == Qt::Popup;
}

QString DesktopWindowStacking::frontAppName() const
{
    return m_windows->isConnected() ? m_windows->activeWindowName() : QString();
}
