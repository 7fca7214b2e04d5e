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
    if (!m_windows->isConnected())
        return false;
    // Where none of the program's windows reaches, the window on top is not
    // one of them: the server is not asked.
    bool within = false;
    if (qGuiApp)
        for (const QWindow *w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->type() != Qt::Desktop && QRectF(w->frameGeometry()).contains(p))
                within = true;
    if (!within)
        return false;
    // The stack is read once for a point the pointer rests on, not at every
    // pass of the rest; later the windows may have changed.
    if (m_asked && m_asked->point == p && m_askedAt.isValid() && m_askedAt.elapsed() < kAnswerKeptMs)
        return m_asked->own;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const std::optional<qint64> pid = m_windows->processAt((p * (ratio > 0 ? ratio : 1.0)).toPoint());
    const bool own = pid && *pid == QCoreApplication::applicationPid();
    m_asked = Asked{p, own};
    m_askedAt.start();
    return own;
}

QString DesktopWindowStacking::frontAppName() const
{
    return m_windows->isConnected() ? m_windows->activeWindowName() : QString();
}
