/*
 * Paints the tab and moves the window it belongs to. A press stores the pointer's and the window's
 * positions, each move works from those two, and the release ends the drag and refits the bubble.
 * The title and the painting share one grip rectangle, so the cut text and the drawn grip agree.
 */
#include "draghandle.h"

#include "bubblewindows.h"
#include "bubblewindow.h"
#include "screenzoom.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

DragHandle::DragHandle(QWidget *parent) : QWidget(parent)
{
    setCursor(Qt::OpenHandCursor);
    // The corners outside the rounded tab are left unpainted, so the widget must not claim to fill
    // its whole area.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void DragHandle::setTitle(const QString &title)
{
    m_title = title;
    update();
}

// A 200 × 20 handle at scale 1 gives the grip x 85, y 8, 30 × 4. At scale 0.5 the height would
// round to 2 and is held at 3.
QRect DragHandle::gripRect(QSize size, double scale)
{
    const int gw = int(std::lround(30 * scale));
    const int gh = std::max(3, int(std::lround(4 * scale)));
    return QRect(int((size.width() - gw) * 0.5), int((size.height() - gh) * 0.5), gw, gh);
}

QFont DragHandle::titleFont() const
{
    QFont f = font();
    f.setPointSizeF(11 * ScreenZoom::panelScale());
    f.setWeight(QFont::DemiBold);
    return f;
}

QString DragHandle::shownTitle() const
{
    if (m_title.isEmpty())
        return QString();
    const double s = ScreenZoom::panelScale();
    // The text starts at 10 and must end 8 before the grip, hence 18. With the grip at 85 there
    // are 67 points, from 10 to 77.
    const int available = std::max(0, int(gripRect(size(), s).x() - 18 * s));
    return QFontMetrics(titleFont()).elidedText(m_title, Qt::ElideRight, available);
}

void DragHandle::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = ScreenZoom::panelScale();
    const QRectF b = rect();
    // The radius can't exceed the height, or the arcs would run below the tab.
    const double r = std::min(16 * s, b.height());
    // A tab: rounded top corners, square bottom ones.
    QPainterPath tab;
    tab.moveTo(b.left(), b.bottom());
    tab.lineTo(b.right(), b.bottom());
    tab.lineTo(b.right(), b.top() + r);
    // Angles run counterclockwise from three o'clock: this arc climbs from the right edge to the
    // top, and the next goes from the top to the left edge.
    tab.arcTo(QRectF(b.right() - 2 * r, b.top(), 2 * r, 2 * r), 0, 90);
    tab.lineTo(b.left() + r, b.top());
    tab.arcTo(QRectF(b.left(), b.top(), 2 * r, 2 * r), 90, 90);
    tab.closeSubpath();
    QColor label = palette().color(QPalette::WindowText);
    label.setAlphaF(0.13);
    p.fillPath(tab, label);
    label.setAlphaF(0.22);
    p.fillRect(QRectF(b.left(), b.bottom() - 1, b.width(), 1), label);
    const QRect grip = gripRect(size(), s);
    QColor secondary = palette().color(QPalette::PlaceholderText);
    secondary.setAlphaF(0.7);
    p.setPen(Qt::NoPen);
    p.setBrush(secondary);
    p.drawRoundedRect(grip, grip.height() * 0.5, grip.height() * 0.5);
    const QString text = shownTitle();
    if (text.isEmpty())
        return;
    p.setFont(titleFont());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(QRectF(10 * s, 0, std::max(0.0, grip.x() - 18 * s), b.height()), Qt::AlignVCenter | Qt::AlignLeft,
               text);
}

void DragHandle::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Global coordinates are needed because the window moves under the pointer, which would shift
    // local ones.
    m_start = event->globalPosition().toPoint();
    m_origin = window() ? window()->pos() : QPoint();
    // Cleared at the press and not at the release, so moved() still tells about the last drag
    // after it ends.
    m_moved = false;
    m_pressed = true;
    setCursor(Qt::ClosedHandCursor);
}

void DragHandle::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *w = window();
    if (!w || w == this)
        return;
    if (!m_moved) {
        // Moving the current bubble keeps it on screen apart from the next one.
        BubbleWindows &bubbles = BubbleWindows::shared();
        if (bubbles.current() && bubbles.current() == w)
            bubbles.detachCurrent();
    }
    m_moved = true;
    // Each step starts from the stored origin, so no error adds up: origin (400, 200), pointer
    // from (500, 300) to (530, 290), gives (430, 190).
    w->move(m_origin + (event->globalPosition().toPoint() - m_start));
}

void DragHandle::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    setCursor(Qt::OpenHandCursor);
    // A plain click doesn't refit, and the cast skips windows that aren't a BubbleWindow.
    if (m_moved)
        if (auto *panel = qobject_cast<BubbleWindow *>(window()))
            panel->fitToContent();
}
