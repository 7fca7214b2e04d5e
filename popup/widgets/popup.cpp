#include "popup.h"

#include "bubblecolors.h"
#include "floatingwindows.h"
#include "hoverlookup.h"
#include "bubblewindow.h"
#include "bubblewindows.h"
#include "panelgeometry.h"
#include "screenzoom.h"
#include "settings.h"
#include "theme.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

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

// The panel around `content`, themed, with its window made: the one a
// closed bubble left, when it paints the same way, else a new one.
BubbleWindow *panelAround(QWidget *content, double strip)
{
    const std::shared_ptr<FloatingWindows> windows = floating();
    PanelLook look = PanelLook::forTheme(Theme::current(), Settings::shared().popupBlur.get(),
                                         BubbleColors::desktopIsDark());
    if (!windows || !windows->compositing())
        look = look.opaque();
    BubbleWindow *panel = BubbleWindows::shared().takeKept(look, strip);
    if (panel) {
        panel->setContent(content);
    } else {
        panel = new BubbleWindow(content, strip, look);
        panel->winId();
    }
    if (const std::optional<QPalette> forced = BubbleColors::forcedPalette())
        panel->setPalette(*forced);
    else if (panel->testAttribute(Qt::WA_SetPalette)) // forced when the kept one was shown
        panel->setPalette(QPalette());
    return panel;
}

// The size a panel takes when it first shows its content, before the room
// beside its word shortens it: placed for the height the window will take,
// never under its own least.
QSizeF firstSize(const BubbleWindow &panel, double strip, const PanelGeometry::HeightLimits &limits)
{
    const QSizeF fitting = panel.fittingSize();
    const double height = std::max(PanelGeometry::initialHeight(fitting.height(), strip, limits), panel.leastHeight());
    return QSizeF(fitting.width() + panel.scrollerAllowance(), height);
}

// The memory the window's pixels are painted into, made at the panel's size
// and written once. It is otherwise made at the first bubble's first paint,
// whose every page then faults in (shared with the X server) while the
// user waits; a later bubble of up to that size, or not under half of it,
// paints into the same memory. It only grows: a smaller sample's panel
// leaves it to the larger bubbles.
void prepareBackingStore(BubbleWindow *panel)
{
    QBackingStore *store = panel->backingStore();
    if (!store)
        return;
    const QRect all(QPoint(), store->size().expandedTo(panel->size()));
    if (all.size() == store->size())
        return;
    store->resize(all.size());
    store->beginPaint(all);
    if (QPaintDevice *device = store->paintDevice()) {
        QPainter painter(device);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(all, Qt::transparent);
    }
    store->endPaint();
}

} // namespace

void warmUp(QWidget *content)
{
    // What the first bubble would otherwise make on the rest's path: the
    // panel's window on this visual, its style, fonts, first painting and
    // the memory its pixels go to, at the size a bubble of this content
    // takes. The panel is then kept, emptied, for that bubble.
    const double strip = ScreenZoom::margin();
    BubbleWindow *panel = panelAround(content, strip);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const Settings &settings = Settings::shared();
    const PanelGeometry::HeightLimits limits =
        PanelGeometry::heightLimits(screen ? screen->availableGeometry().height() : 800,
                                    settings.minHeightPct.get(), settings.maxHeightPct.get());
    panel->resize(firstSize(*panel, strip, limits).toSize().expandedTo(QSize(1, 1)));
    panel->grab();
    prepareBackingStore(panel);
    panel->close();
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
    const PanelGeometry::HeightLimits limits =
        PanelGeometry::heightLimits(visible.height(), settings.minHeightPct.get(), settings.maxHeightPct.get());
    const QSizeF first = firstSize(*panel, strip, limits);
    const double h0 = first.height();
    const double w = first.width();
    panel->maxHeight = limits.maxHeight;
    panel->minHeight = std::min(limits.minHeight, limits.maxHeight);

    panel->wordRect = HoverLookup::lastWordRect();
    const QRectF frame = PanelGeometry::place(anchor, QSizeF(w, h0), visible, P, panel->wordRect, gap);
    // Shortened to the room beside its word: it never grows over the word.
    if (frame.height() < h0) {
        panel->maxHeight = frame.height();
        panel->minHeight = std::min(panel->minHeight, panel->maxHeight);
    }
    panel->setGeometry(PanelGeometry::toWindow(frame, P).toRect());

    // Late re-fits catch content that grows after the first layout (fonts,
    // images, answers); they hold the panel weakly through the timer context.
    // They go with the content: a panel used again for another bubble
    // has its own.
    for (int ms : {250, 700, 1500, 3000, 6000}) {
        QTimer::singleShot(ms, content, [panel = QPointer<BubbleWindow>(panel)] {
            if (panel && panel->isVisible())
                panel->fitToContent();
        });
    }
    return panel;
}

}
