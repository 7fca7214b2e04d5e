#include "desktopwindowstacking.h"

#include "x11windows.h"

#include <QCoreApplication>
#include <QGuiApplication>

DesktopWindowStacking::DesktopWindowStacking()
    : m_windows(std::make_unique<X11Windows>())
{
}

DesktopWindowStacking::~DesktopWindowStacking() = default;

bool DesktopWindowStacking::ownWindowAt(QPointF p) const
{
    if (!m_windows->isConnected())
        return false;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const std::optional<qint64> pid = m_windows->processAt((p * (ratio > 0 ? ratio : 1.0)).toPoint());
    return pid && *pid == QCoreApplication::applicationPid();
}

QString DesktopWindowStacking::frontAppName() const
{
    return m_windows->isConnected() ? m_windows->activeWindowName() : QString();
}
