/*
 * Draws a rounded frame as a child widget laid over a panel. The child is found again by its
 * object name, so marking a panel twice restyles the one border, and unmarking deletes it. An
 * event filter on the panel keeps the border at the panel's size and on top.
 */
#include "pinnedborder.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

PinnedBorder::PinnedBorder(QWidget *panel)
    : QWidget(panel)
{
    setObjectName(QStringLiteral("orlyn.pinned"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(panel->rect());
    panel->installEventFilter(this);
}

namespace {
PinnedBorder *borderOf(const QWidget *panel)
{
    return panel->findChild<PinnedBorder *>(QStringLiteral("orlyn.pinned"), Qt::FindDirectChildrenOnly);
}
}

void PinnedBorder::unmark(QWidget *panel)
{
    if (panel)
        delete borderOf(panel);
}

PinnedBorder *PinnedBorder::mark(QWidget *panel, double width)
{
    if (!panel)
        return nullptr;
    auto *border = borderOf(panel);
    if (!border)
        border = new PinnedBorder(panel);
    border->m_width = width;
    border->raise();
    border->show();
    border->update();
    return border;
}

bool PinnedBorder::eventFilter(QObject *watched, QEvent *event)
{
    // Follows the panel's size and stays above its content.
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) {
        // A child added later stacks above its siblings and would cover the border, hence the new
        // raise.
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void PinnedBorder::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(255, 149, 0)); // the desktop-neutral orange of a pinned bubble
    pen.setWidthF(m_width);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // The pen is centred on its path: a width of 3 reaches 1.5 to each side, so insetting by half
    // keeps the whole stroke inside the widget.
    const double half = m_width / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(half, half, -half, -half), kRadius, kRadius);
}
