/*
 * Paints a faint bar centred in a widget 3 wide, whose height can shrink below the bar's.
 */
#include "segdivider.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

#include <QPainter>
#include <cmath>

SegDivider::SegDivider(double k, QWidget *parent) : QWidget(parent), m_k(k)
{
    setObjectName(QStringLiteral("segDivider"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    // Rounded up to hold a fractional bar: k = 1.25 gives 17.5, so 18.
    setMaximumSize(3, int(std::ceil(barHeight())));
}

QColor SegDivider::barColor() const
{
    return BubbleParts::faded(BubbleColors::current().secondaryLabel, 0.3);
}

QSize SegDivider::sizeHint() const
{
    return {3, int(std::ceil(barHeight()))};
}

void SegDivider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // In a widget 10 high, a 14 high bar is cut to 10.
    const double h = std::min<double>(height(), barHeight());
    p.fillRect(QRectF(1, (height() - h) / 2, 1, h), barColor());
}
