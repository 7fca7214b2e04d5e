/*
 * Lays out one optional widget inside a padded frame and paints a rounded fill and its outline,
 * with the colours read again at each painting.
 */
#include "chipframe.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ChipFrame::ChipFrame(QWidget *content, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chipFrame"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    v->setSpacing(0);
    if (content)
        v->addWidget(content);
}

QColor ChipFrame::fillColor() const
{
    return BubbleParts::faded(BubbleColors::current().secondaryLabel, 0.11);
}

QColor ChipFrame::outlineColor() const
{
    return BubbleParts::faded(BubbleColors::current().secondaryLabel, 0.22);
}

void ChipFrame::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The pen is 1 wide and centred on the path, so the path lies half a pixel inside: in a frame
    // 100 wide it runs from 0.5 to 99.5, and the outline fills 0 to 1 and 99 to 100 without being
    // cut.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.fillPath(path, fillColor());
    p.setPen(QPen(outlineColor(), 1));
    p.drawPath(path);
}
