/*
 * Shows a still picture of one screen and turns a mouse drag over it into a rectangle. The mouse
 * handlers move two local points, which band() puts in order and paintEvent() uses to show the
 * chosen part undimmed. The overlay only reports the outcome through its signals: closing it is
 * left to whoever receives them.
 */
#include "regionoverlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

RegionOverlay::RegionOverlay(QScreen *screen)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool | Qt::X11BypassWindowManagerHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // The screen as it was, drawn dimmed: a translucent window would turn
    // the whole screen black on a desktop without a compositor.
    m_background = screen->grabWindow(0);
    setCursor(Qt::CrossCursor);
    setFocusPolicy(Qt::StrongFocus);
    setScreen(screen);
    setGeometry(screen->geometry());
}

QRect RegionOverlay::band() const
{
    // A drag up or to the left is put in order here. Both corners are included, so x from 10 to 13
    // is 4 wide.
    return QRect(m_from, m_to).normalized();
}

void RegionOverlay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(rect(), m_background);
    p.fillRect(rect(), QColor(0, 0, 0, 90));
    if (m_dragging) {
        const QRect b = band();
        // The picture is in device pixels, the band in logical ones: at a ratio of 2, a band at x
        // 100 is copied from x 200.
        const double ratio = m_background.devicePixelRatio();
        p.drawPixmap(b, m_background,
                     QRectF(b.topLeft() * ratio, b.size() * ratio).toRect());
        p.setPen(QPen(QColor(255, 255, 255, 230), 1, Qt::DashLine));
        // A one-pixel outline falls one pixel beyond the rectangle's size, hence the -1.
        p.drawRect(band().adjusted(0, 0, -1, -1));
    }
}

void RegionOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    m_from = m_to = event->position().toPoint();
    update();
}

void RegionOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;
    m_to = event->position().toPoint();
    update();
}

void RegionOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragging || event->button() != Qt::LeftButton)
        return;
    m_dragging = false;
    m_to = event->position().toPoint();
    const QRect r = band();
    if (r.width() < kMinDrag || r.height() < kMinDrag) {
        emit cancelled();
        return;
    }
    emit chosen(r.translated(geometry().topLeft()), mapToGlobal(m_to));
}

void RegionOverlay::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit cancelled();
}

void RegionOverlay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Without a window manager nothing gives the overlay the keyboard.
    activateWindow();
    grabKeyboard();
}
