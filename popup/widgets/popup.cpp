#include "popup.h"

#include "bubblecolors.h"
#include "floatingwindows.h"
#include "hoverlookup.h"
#include "bubblewindow.h"
#include "panelgeometry.h"
#include "screenzoom.h"
#include "settings.h"
#include "theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {
double firstScreenHeight()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0 : screens.first()->geometry().height();
}
}

namespace Popup {

namespace {
std::shared_ptr<FloatingWindows> &floating()
{
    static std::shared_ptr<FloatingWindows> windows;
    return windows;
}
}

void installFloatingWindows(std::shared_ptr<FloatingWindows> windows)
{
    floating() = std::move(windows);
}

QPointF anchorFromWindow(QPointF globalPos)
{
    return PanelGeometry::pointFromWindow(globalPos, firstScreenHeight());
}

namespace {

// The panel around `content`, themed, with its window made.
BubbleWindow *panelAround(QWidget *content, double strip)
{
    const std::shared_ptr<FloatingWindows> windows = floating();
    PanelLook look = PanelLook::forTheme(Theme::current(), Settings::shared().popupBlur.get(),
                                         BubbleColors::desktopIsDark());
    if (!windows || !windows->compositing())
        look = look.opaque();
    auto *panel = new BubbleWindow(content, strip, look);
    panel->winId();
    if (const std::optional<QPalette> forced = BubbleColors::forcedPalette())
        panel->setPalette(*forced);
    return panel;
}

} // namespace

void warmUp(QWidget *content)
{
    // What the first bubble would otherwise make on the rest's path: the
    // panel's window on this visual, its style, fonts and first painting.
    std::unique_ptr<BubbleWindow> panel(panelAround(content, ScreenZoom::margin()));
    panel->resize(panel->fittingSize().toSize().expandedTo(QSize(1, 1)));
    panel->grab();
}

BubbleWindow *show(QWidget *content, QPointF anchor, double gap)
{
    const double P = firstScreenHeight();
    QScreen *screen = QGuiApplication::primaryScreen();
    for (QScreen *s : QGuiApplication::screens()) {
        if (PanelGeometry::fromWindow(QRectF(s->geometry()), P).contains(anchor)) {
            screen = s;
            break;
        }
    }
    const QRectF visible =
        screen ? PanelGeometry::fromWindow(QRectF(screen->availableGeometry()), P) : QRectF(0, 0, 1280, 800);

    const Settings &settings = Settings::shared();
    const double strip = ScreenZoom::margin();
    BubbleWindow *panel = panelAround(content, strip);
    if (const std::shared_ptr<FloatingWindows> windows = floating())
        windows->showOnAllDesktops(panel->windowHandle());
    const QSizeF fitting = panel->fittingSize();
    const PanelGeometry::HeightLimits limits =
        PanelGeometry::heightLimits(visible.height(), settings.minHeightPct.get(), settings.maxHeightPct.get());
    const double h0 = PanelGeometry::initialHeight(fitting.height(), strip, limits);
    const double w = fitting.width() + panel->scrollerAllowance();
    panel->maxHeight = limits.maxHeight;
    panel->minHeight = std::min(limits.minHeight, limits.maxHeight);

    panel->wordRect = HoverLookup::lastWordRect();
    const QPointF origin = PanelGeometry::place(anchor, QSizeF(w, h0), visible, P, panel->wordRect, gap);
    panel->setGeometry(PanelGeometry::toWindow(QRectF(origin, QSizeF(w, h0)), P).toRect());

    // Late re-fits catch content that grows after the first layout (fonts,
    // images, answers); they hold the panel weakly through the timer context.
    for (int ms : {250, 700, 1500, 3000, 6000}) {
        QTimer::singleShot(ms, panel, [panel] {
            if (panel->isVisible())
                panel->fitToContent();
        });
    }
    return panel;
}

}
