#include "pronunciationline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"

QString PronunciationLine::textFor(const Phonetics::Line &line)
{
    QStringList parts;
    if (line.ipa)
        parts << (line.approx ? QStringLiteral("≈ ") + *line.ipa : *line.ipa);
    if (line.kana)
        parts << *line.kana;
    if (line.roman)
        parts << *line.roman;
    return parts.join(QStringLiteral("   "));
}

PronunciationLine::PronunciationLine(const Phonetics::Line &line, double size, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("pronunciationLine"));
    setText(textFor(line));
    setFont(BubbleParts::font(size));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (line.approx)
        setToolTip(QStringLiteral("≈"));
}
