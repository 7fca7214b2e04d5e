/*
 * Shows its text in bold, slightly spaced capitals, as plain text, in the secondary label colour
 * current when the label is built.
 */
#include "itemlabel.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

ItemLabel::ItemLabel(const QString &text, double scale, QWidget *parent) : QLabel(text.toUpper(), parent)
{
    setTextFormat(Qt::PlainText);
    QFont f = BubbleParts::font(10.5 * scale, QFont::Bold);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
}
