/*
 * Draws the seen, place and level cells of a table by hand and leaves the other columns to the
 * base class. paint() first has the style draw the cell without its text, for the background and
 * selection, and then adds its own text and shapes. seenWidth() and levelWidth() add up the same
 * margins and gaps that paint() uses, so a change to one side must be made on the other for the
 * columns to fit.
 */
#include "wordcelldelegate.h"

#include "bubbleparts.h"
#include "mastery.h"
#include "wordrows.h"
#include "wordtablemodel.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {
const QColor kAccent = QColor::fromRgbF(0.427f, 0.247f, 0.816f);
// A drawn cell's inner margin on each side, and the room of the level's dot
// before its name.
constexpr int kMargin = 4;
// The dot is 9 pixels wide, which leaves 5 before the name.
constexpr int kDotRoom = 14;
// The gap between a seen count and its bar.
constexpr int kBarGap = 6;
} // namespace

// A count 30 pixels wide needs 4 + 30 + 6 + 1 + 4 = 45 pixels plus the longest bar, rounded up.
int WordCellDelegate::seenWidth(const QFontMetrics &metrics, const QString &count)
{
    return kMargin + metrics.horizontalAdvance(count) + kBarGap + int(std::ceil(WordRows::kBarWidth)) + 1 + kMargin;
}

int WordCellDelegate::levelWidth(const QFontMetrics &metrics, const QString &name)
{
    return kMargin + kDotRoom + metrics.horizontalAdvance(name) + kMargin;
}

// The base class gives the height; only the width is replaced. A place keeps the base width, since
// paint() can shorten its text.
QSize WordCellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.column() == WordTableModel::Level)
        size.setWidth(levelWidth(option.fontMetrics, index.data(Qt::DisplayRole).toString()));
    // Measured in the model's font for this cell, the one paint() draws the count with.
    if (index.column() == WordTableModel::Seen)
        size.setWidth(seenWidth(QFontMetrics(index.data(Qt::FontRole).value<QFont>()),
                                index.data(Qt::DisplayRole).toString()));
    return size;
}

void WordCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int column = index.column();
    if (column != WordTableModel::Seen && column != WordTableModel::Place && column != WordTableModel::Level) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The background and selection as for any cell, then the cell's own drawing.
    QStyleOptionViewItem opt = option;
    // Fills opt from the model, so the text is taken after this call, and cleared before the style
    // draws or it would appear twice.
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    // The view uses the same painter for the next cells, so the font, pen, brush and hints changed
    // here are put back at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect.adjusted(kMargin, 0, -kMargin, 0);
    const bool selected = option.state & QStyle::State_Selected;
    const QColor ink = selected ? option.palette.highlightedText().color() : option.palette.text().color();
    // Secondary text: the row's own ink, a little faded where the row is not
    // selected; a fixed grey vanished on a selected row and on a dark table.
    const QColor quiet = selected ? ink : BubbleParts::faded(ink, 0.7);
    if (column == WordTableModel::Seen) {
        QFont f = index.data(Qt::FontRole).value<QFont>();
        painter->setFont(f);
        painter->setPen(ink);
        const int textWidth = QFontMetrics(f).horizontalAdvance(text);
        painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
        const double width = index.data(WordTableModel::BarWidthRole).toDouble();
        const QRectF bar(r.left() + textWidth + kBarGap, r.center().y() - 2.5, width, 5);
        QColor fill = kAccent;
        fill.setAlphaF(0.8f);
        QPainterPath path;
        path.addRoundedRect(bar, 2.5, 2.5);
        painter->fillPath(path, fill);
    } else if (column == WordTableModel::Place) {
        // A cell without a place shows its text in the quiet colour, with no tag behind it.
        if (!index.data(WordTableModel::PlaceRole).isValid()) {
            painter->setPen(quiet);
            painter->drawText(r, Qt::AlignVCenter | Qt::AlignLeft, text);
        } else {
            QFont f = option.font;
            f.setPointSizeF(f.pointSizeF() * 0.9);
            painter->setFont(f);
            const QFontMetrics fm(f);
            // The 14 is the tag's padding, 7 on each side: a room of 100 pixels leaves 86 for the
            // text, so the tag stays within the cell.
            const QString shown = fm.elidedText(text, Qt::ElideRight, r.width() - 14);
            const QRectF tag(r.left(), r.center().y() - fm.height() / 2.0 - 2, fm.horizontalAdvance(shown) + 14,
                             fm.height() + 4);
            QPainterPath path;
            path.addRoundedRect(tag, 5, 5);
            painter->fillPath(path, QColor(128, 128, 128, 31));
            painter->setPen(ink);
            painter->drawText(tag, Qt::AlignCenter, shown);
        }
    } else {
        const auto level = Mastery(index.data(WordTableModel::LevelRole).toInt());
        painter->setPen(Qt::NoPen);
        painter->setBrush(MasteryLevel::color(level));
        painter->drawEllipse(QRectF(r.left(), r.center().y() - 4.5, 9, 9));
        painter->setPen(quiet);
        painter->drawText(r.adjusted(kDotRoom, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
    }
    painter->restore();
}
