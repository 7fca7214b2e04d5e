#pragma once

#include <QStyledItemDelegate>

// The words table's drawn cells: the seen count with its bar, the place as a
// tag, the level as a coloured dot before its name. The other columns are
// plain texts.
class WordCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // The width a level's cell needs for its dot and its whole name.
    static int levelWidth(const QFontMetrics &metrics, const QString &name);
    // The width a seen count's cell needs for its count and its longest bar.
    static int seenWidth(const QFontMetrics &metrics, const QString &count);
};
