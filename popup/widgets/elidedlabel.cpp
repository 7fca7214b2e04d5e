/*
 * Breaks and cuts a text by itself instead of leaving it to QLabel. One function yields the lines
 * for a given width, and both the height calculation and the painting use it, so the room asked
 * for matches what is drawn.
 */
#include "elidedlabel.h"

#include <QPainter>
#include <QTextLayout>

// A limit below 1 is raised to 1. Only a label of several lines lets its height depend on its
// width.
ElidedLabel::ElidedLabel(const QString &text, int maxLines, QWidget *parent)
    : QLabel(text, parent), m_maxLines(std::max(1, maxLines))
{
    setTextFormat(Qt::PlainText);
    QSizePolicy policy(QSizePolicy::Preferred, m_maxLines > 1 ? QSizePolicy::Preferred : QSizePolicy::Fixed);
    policy.setHeightForWidth(m_maxLines > 1);
    setSizePolicy(policy);
}

QStringList ElidedLabel::shownLines(int width) const
{
    const QFontMetrics fm = fontMetrics();
    // Without a positive width there is nothing to wrap into, so even a label of several lines
    // falls back to one cut line.
    if (m_maxLines == 1 || width <= 0)
        return {fm.elidedText(text(), Qt::ElideRight, std::max(0, width))};
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With a limit of 2, the first pass finds 0 lines and appends a wrapped one; the second
        // finds 1 and lands here.
        if (lines.size() == m_maxLines - 1) {
            // The last line allowed takes the rest of the text, cut to fit.
            lines.append(fm.elidedText(text().mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text().mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QSize ElidedLabel::sizeHint() const
{
    const QMargins m = contentsMargins();
    // Asks for the whole text on one line, with a spare pixel so that it isn't cut at its own
    // hint.
    const int width = fontMetrics().horizontalAdvance(text()) + 1 + m.left() + m.right();
    return {width, heightForWidth(width)};
}

// Room for the "…" alone is enough, so a layout may squeeze the label far below its hint.
QSize ElidedLabel::minimumSizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")) + m.left() + m.right(),
            fontMetrics().height() + m.top() + m.bottom()};
}

int ElidedLabel::heightForWidth(int width) const
{
    // Margins come off before the text is broken and return in the height: two lines of 18 with
    // margins of 4 above and below give 44.
    const QMargins m = contentsMargins();
    const int lines = int(shownLines(width - m.left() - m.right()).size());
    return lines * fontMetrics().lineSpacing() + m.top() + m.bottom();
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    const QRect r = contentsRect();
    const QStringList lines = shownLines(r.width());
    if (m_maxLines == 1) {
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, lines.value(0));
        return;
    }
    const int step = fontMetrics().lineSpacing();
    for (int i = 0; i < lines.size(); ++i)
        p.drawText(QRect(r.left(), r.top() + i * step, r.width(), step), Qt::AlignLeft | Qt::AlignVCenter,
                   lines.at(i));
}
