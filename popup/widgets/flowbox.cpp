/*
 * Adapts the flow arrangements of flowlayouts.h to QLayout. The kind picks the arrangement, and
 * measuring and placing must pick the same one with the same spacing, or the height promised
 * wouldn't hold the items. Both work on the items that aren't empty, in the order they were added.
 */
#include "flowbox.h"

#include "flowlayouts.h"

#include <QWidget>
#include <cmath>

FlowBox::FlowBox(Kind kind, double spacing, double lineSpacing, QWidget *parent)
    : QLayout(parent), m_kind(kind), m_spacing(spacing), m_lineSpacing(lineSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items, not the widgets in them. takeAt returns null once the list is empty,
// which ends the loop.
FlowBox::~FlowBox()
{
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void FlowBox::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowBox::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

// Hidden widgets (the places of views not shown) take neither room nor a gap.
QList<QLayoutItem *> FlowBox::shown() const
{
    QList<QLayoutItem *> out;
    for (QLayoutItem *item : m_items)
        if (!item->isEmpty())
            out.append(item);
    return out;
}

// Entry i belongs to entry i of shown(); placing relies on that match.
QList<QSizeF> FlowBox::sizes() const
{
    QList<QSizeF> out;
    for (QLayoutItem *item : shown())
        out.append(QSizeF(item->sizeHint()));
    return out;
}

namespace {
WrapFlow wrapFor(const QList<QLayoutItem *> &items, double spacing, double lineSpacing)
{
    WrapFlow f{spacing, lineSpacing, {}};
    // The list is captured by value, so the closure can outlive this call. Widths are floored, so
    // 120.7 is measured at 120 and never wider than the room given.
    f.measureAt = [items](int index, double width) {
        QLayoutItem *item = items[index];
        const int w = int(std::floor(width));
        return QSizeF(w, item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height());
    };
    return f;
}
}

// Without a width the arrangement is measured unbounded, as sizeHint does. Only Kind::Wrap uses
// the line spacing.
QSizeF FlowBox::measure(std::optional<double> width) const
{
    const QList<QSizeF> s = sizes();
    switch (m_kind) {
    case Kind::Flow: return FlowLayout{m_spacing}.sizeThatFits(s, width);
    case Kind::Trailing: return TrailingFlow{m_spacing}.sizeThatFits(s, width);
    case Kind::Seg: return SegFlow{}.sizeThatFits(s, width);
    case Kind::Wrap: return wrapFor(shown(), m_spacing, m_lineSpacing).sizeThatFits(s, width);
    }
    return {};
}

int FlowBox::heightForWidth(int width) const
{
    // Rounded up, so a height of 40.2 asks for 41 and the last line isn't clipped.
    return int(std::ceil(measure(double(width)).height()));
}

QSize FlowBox::sizeHint() const
{
    const QSizeF s = measure(std::nullopt);
    return QSize(int(std::ceil(s.width())), int(std::ceil(s.height())));
}

// The widest single item sets the minimum: widths 30, 50 and 40 give 50. The height stays 0 here.
QSize FlowBox::minimumSize() const
{
    QSize m(0, 0);
    for (QLayoutItem *item : shown())
        m = m.expandedTo(QSize(item->minimumSize().width(), 0));
    return m;
}

void FlowBox::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QList<QLayoutItem *> items = shown();
    const QList<QSizeF> s = sizes();
    const QRectF bounds(rect);
    QList<QRectF> frames;
    switch (m_kind) {
    case Kind::Flow: frames = FlowLayout{m_spacing}.place(s, bounds); break;
    case Kind::Trailing: frames = TrailingFlow{m_spacing}.place(s, bounds); break;
    case Kind::Seg: frames = SegFlow{}.place(s, bounds); break;
    case Kind::Wrap: frames = wrapFor(items, m_spacing, m_lineSpacing).place(s, bounds); break;
    }
    // Items and frames pair up by index, and the loop stops at the shorter list.
    for (int i = 0; i < items.size() && i < frames.size(); ++i)
        items[i]->setGeometry(frames[i].toRect());
}
