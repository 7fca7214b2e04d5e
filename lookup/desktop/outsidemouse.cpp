/*
 * Turns raw left-button events from the input monitor into calls on the lookup's selection
 * watcher. A press is converted to toolkit coordinates, tested against the program's own windows
 * and then counted; its release is passed on with that count and the front window's class, unless
 * the press was dropped.
 */
#include "outsidemouse.h"

#include "activewindow.h"
#include "desktoplookup.h"
#include "inputmonitor.h"
#include "lookup.h"
#include "selectionwatcher.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <chrono>

namespace {

// Root pixels to the toolkit's global coordinates.
QPointF toGlobal(QPoint pixels)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // At a ratio of 2, pixel (3000, 1000) becomes (1500, 500). A ratio of zero or less counts as
    // 1, so nothing divides by zero.
    return QPointF(pixels) / (ratio > 0 ? ratio : 1.0);
}

qint64 eventMs(const InputEvent &e)
{
    // An event without a stamp (0) takes the steady clock's present time instead.
    if (e.receivedNs)
        return e.receivedNs / 1000000;
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

OutsideMouse::OutsideMouse(std::shared_ptr<InputMonitor> monitor, std::shared_ptr<ActiveWindow> front)
    : m_monitor(std::move(monitor)),
      m_front(std::move(front)),
      m_clicks(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
               QGuiApplication::styleHints()->mouseDoubleClickDistance())
{
}

OutsideMouse::~OutsideMouse()
{
    // The callback given to the monitor captures `this`, so watching ends before the members go.
    m_monitor->stop();
}

bool OutsideMouse::start()
{
    return m_monitor->start([this](const InputEvent &e) {
        if (e.button != 1 || (e.kind != InputEvent::Kind::ButtonDown && e.kind != InputEvent::Kind::ButtonUp))
            return;
        Lookup &lookup = DesktopLookup::shared();
        const QPointF p = toGlobal(e.position);
        if (e.kind == InputEvent::Kind::ButtonDown) {
            const auto &stacking = lookup.services().stacking;
            m_pressOwn = stacking && stacking->ownWindowAt(p);
            if (m_pressOwn)
                return;
            m_clicks.press(p, eventMs(e));
            lookup.selection().mouseDown(p);
            return;
        }
        // Decided by where the press fell: a drag begun on an own window and released elsewhere is
        // dropped too.
        if (m_pressOwn)
            return;
        QString frontClass;
        if (const std::optional<FrontWindow> w = m_front ? m_front->front() : std::nullopt)
            frontClass = w->appId.isEmpty() ? w->appName : w->appId;
        lookup.selection().mouseUp(p, m_clicks.count(), frontClass);
    });
}
