/*
 * Measures every row of a combo box through its style and fixes the box at the largest width
 * found.
 */
#include "fitwidestrow.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

void fitWidestRow(QComboBox *c)
{
    QStyleOptionComboBox option;
    option.initFrom(c);
    const QFontMetrics metrics = c->fontMetrics();
    int needed = 0;
    for (int i = 0; i < c->count(); ++i) {
        option.currentText = c->itemText(i);
        // One average character is added as slack. Without rows the loop never runs and the width
        // becomes 0.
        const QSize text(metrics.horizontalAdvance(option.currentText) + metrics.averageCharWidth(), metrics.height());
        needed = std::max(needed, c->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, c).width());
    }
    c->setFixedWidth(needed);
}
