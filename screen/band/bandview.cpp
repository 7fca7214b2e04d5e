#include "bandview.h"

#include "loc.h"
#include "subtitleband.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

using BandGeometry::Mode;

BandView::BandView(SubtitleBand *band, bool translucent) : m_band(band), m_translucent(translucent)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(Loc::t(QStringLiteral("Clic : lire la ligne dessous · Glisser : déplacer · Bords : taille · Clic droit : options")));
    m_peek.setSingleShot(true);
    m_peek.setInterval(kPeekMs);
    connect(&m_peek, &QTimer::timeout, this, [this] {
        // The pointer may have left meanwhile without a leave (the band
        // let go of it): no peek then.
        if (!geometry().contains(QCursor::pos()))
            return;
        m_hovering = true;
        refreshShape();
        update();
    });
    m_peekWatch.setInterval(100);
    connect(&m_peekWatch, &QTimer::timeout, this, [this] {
        if (!geometry().contains(QCursor::pos()))
            endPeek();
    });
}

QRegion BandView::frameOnlyShape() const
{
    if (m_translucent || (m_band->hiding() && !m_hovering))
        return {};
    const QRect whole = rect();
    const QRect hole = whole.adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    if (hole.isEmpty())
        return {};
    return QRegion(whole).subtracted(QRegion(hole));
}

void BandView::refreshShape()
{
    const QRegion shape = frameOnlyShape();
    if (shape.isEmpty())
        clearMask();
    else
        setMask(shape);
    const bool holeOpen = !shape.isEmpty() && (m_hovering || m_entered);
    if (holeOpen)
        m_peekWatch.start();
    else
        m_peekWatch.stop();
    holdPointer(holeOpen);
    placeEntryWatch();
}

void BandView::placeEntryWatch()
{
    const bool held = m_hovering || m_entered;
    const QRect hole = rect().adjusted(kFrameWidth, kFrameWidth, -kFrameWidth, -kFrameWidth);
    if (frameOnlyShape().isEmpty() || held || !isVisible())
        m_band->watchEntry({});
    else
        m_band->watchEntry(QRect(mapToGlobal(hole.topLeft()), hole.size()));
}

void BandView::holdEnteredPointer()
{
    if (!m_entered && !frameOnlyShape().isEmpty()) {
        m_entered = true;
        refreshShape();
    }
}

void BandView::holdPointer(bool on)
{
    // The desktop takes a window's input away where its shape is cut: a
    // click in the hole would go to the player under the band and read
    // nothing. Holding the pointer brings that click here, as a click on a
    // band that peeks through its own pixels does.
    if (on && isVisible() && mouseGrabber() != this)
        grabMouse();
    else if (!on && mouseGrabber() == this)
        releaseMouse();
}

void BandView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A hidden band holds nothing; it peeks anew once the pointer rests on
    // it again.
    endPeek();
}

void BandView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeEntryWatch();
}

void BandView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeEntryWatch();
}

void BandView::endPeek()
{
    m_peek.stop();
    m_peekWatch.stop();
    m_hovering = false;
    m_entered = false;
    refreshShape();
    update();
}

void BandView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refreshShape();
}

void BandView::setBusy(bool on)
{
    m_busy = on;
    update();
}

QColor BandView::fillColor() const
{
    // Never fully clear: the band must still receive the mouse.
    if (!m_band->hiding() || m_hovering)
        return QColor(0, 0, 0, 3);
    if (m_band->black())
        return QColor(0, 0, 0, 240);
    // Frosted glass: a tint over what lies under when a compositor shows it,
    // else an opaque dark grey (the pixels under cannot show).
    return m_translucent ? QColor(20, 20, 24, 200) : QColor(46, 46, 50);
}

QColor BandView::borderColor() const
{
    return m_band->hiding() ? QColor(255, 255, 255, 46) : QColor(255, 149, 0, 217);
}

QString BandView::label() const
{
    if (m_busy)
        return QStringLiteral("🫧 ") + Loc::t(QStringLiteral("Lecture…"));
    if (m_band->hiding() && !m_hovering)
        return QStringLiteral("🙈  ") + Loc::t(QStringLiteral("clic : lire · survol : voir"));
    return QString();
}

void BandView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QRectF b = rect();
    QPainterPath shape;
    shape.addRoundedRect(b, 10, 10);
    p.fillRect(b, Qt::transparent);
    p.fillPath(shape, fillColor());
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!frameOnlyShape().isEmpty()) {
        // Only the line is left, and nothing shows through its pixels: its
        // colour as it would look over the dark fill.
        const QColor c = borderColor();
        const double a = c.alphaF();
        p.fillRect(b, QColor::fromRgbF(float(c.redF() * a), float(c.greenF() * a), float(c.blueF() * a)));
        return;
    }
    p.setPen(QPen(borderColor(), 2));
    p.drawRoundedRect(b.adjusted(1, 1, -1, -1), 9, 9);
    const QString text = label();
    if (text.isEmpty())
        return;
    QFont f = font();
    f.setPointSizeF(11);
    f.setWeight(QFont::DemiBold);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, m_busy ? 230 : 89));
    const QFontMetrics fm(f);
    p.drawText(QPointF(b.center().x() - fm.horizontalAdvance(text) / 2.0, 4 + fm.ascent()), text);
}

void BandView::updateCursor(QPoint local)
{
    switch (BandGeometry::hitMode(local, size())) {
    case Mode::Left:
    case Mode::Right: setCursor(Qt::SizeHorCursor); break;
    case Mode::Top:
    case Mode::Bottom: setCursor(Qt::SizeVerCursor); break;
    default: setCursor(Qt::OpenHandCursor); break;
    }
}

void BandView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // While the band holds the pointer, the desktop's grab of the
        // trigger button stays idle: the press that would close the band
        // lands here instead.
        if (mouseGrabber() == this && m_band->isTrigger(event->button(), event->modifiers()))
            m_band->toggle();
        return;
    }
    m_mode = BandGeometry::hitMode(event->position().toPoint(), size());
    m_startMouse = event->globalPosition().toPoint();
    m_startFrame = geometry();
    m_moved = false;
    if (m_mode == Mode::Move)
        setCursor(Qt::ClosedHandCursor);
}

void BandView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_mode == Mode::None) {
        // Held, the pointer is seen beyond the band too: leaving the frame
        // ends the peek at once. A move from before the band took hold (the
        // entry watch tells of an entry ahead of the moves that led there)
        // lies outside too, while the pointer is inside now: where the
        // pointer is decides.
        if (m_peekWatch.isActive() && !rect().contains(event->position().toPoint())
            && !geometry().contains(QCursor::pos())) {
            endPeek();
            return;
        }
        updateCursor(event->position().toPoint());
        return;
    }
    const QPoint d = event->globalPosition().toPoint() - m_startMouse;
    if (!m_moved && !BandGeometry::isDrag(d))
        return;
    m_moved = true;
    setGeometry(BandGeometry::dragFrame(m_mode, m_startFrame, d));
}

void BandView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_mode == Mode::None)
        return;
    if (m_moved)
        m_band->saveFrame();
    else
        m_band->readLineBelow();
    m_mode = Mode::None;
    updateCursor(event->position().toPoint());
}

void BandView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = m_band->menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void BandView::enterEvent(QEnterEvent *)
{
    m_peek.start();
    // Cut to its frame, the band is entered through a thin line: it holds
    // the pointer at once, or the pointer would pass on to the hole.
    holdEnteredPointer();
}

void BandView::leaveEvent(QEvent *)
{
    unsetCursor();
    // Cut to its frame, the band is left for the hole while the pointer
    // still rests on it: the watch ends that peek.
    if (m_peekWatch.isActive())
        return;
    endPeek();
}
