/*
 * Paints a fixed-size ring with a count in its middle. The arc shows the questions done while the
 * text numbers the one being asked: with 3 done of 10, it is 30% full and reads "4/10".
 */
#include "quizring.h"

#include "quizlook.h"

#include <QPainter>

QuizRing::QuizRing(int done, int total, QWidget *parent) : QWidget(parent), m_done(done), m_total(total)
{
    setFixedSize(44, 44);
}

QString QuizRing::text() const
{
    return QString::number(m_done + 1) + u'/' + QString::number(m_total);
}

double QuizRing::fraction() const
{
    // A total of 0 gives an empty ring, not a division by zero.
    return m_total > 0 ? double(m_done) / m_total : 0.0;
}

void QuizRing::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half of the 5-wide pen falls outside the ellipse, so the 2.5 inset keeps the stroke inside
    // the widget.
    const QRectF r = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
    QColor faint = QuizLook::accent();
    faint.setAlphaF(0.18f);
    p.setPen(QPen(faint, 5));
    p.drawEllipse(r);
    if (fraction() > 0) {
        QPen arc(QuizLook::accent(), 5);
        arc.setCapStyle(Qt::RoundCap);
        p.setPen(arc);
        // From the top, clockwise.
        p.drawArc(r, 90 * 16, -int(fraction() * 360 * 16));
    }
    p.setPen(QuizLook::accent());
    p.setFont(QuizLook::font(11, QFont::Bold));
    p.drawText(rect(), Qt::AlignCenter, text());
}
