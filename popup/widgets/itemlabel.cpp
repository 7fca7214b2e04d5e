#include "itemlabel.h"

#include "bubblecolors.h"

ItemLabel::ItemLabel(const QString &text, double scale, QWidget *parent) : QLabel(text.toUpper(), parent)
{
    QFont f = font();
    f.setPointSizeF(10.5 * scale);
    f.setBold(true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
}
