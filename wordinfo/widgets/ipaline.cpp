#include "ipaline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "pinyinipa.h"

QString IpaLine::textFor(const QString &numberedPinyin)
{
    const QString ipa = Phonetics::pinyinIPA(numberedPinyin);
    return ipa.isEmpty() ? QString() : u'/' + ipa + u'/';
}

IpaLine::IpaLine(const QString &numberedPinyin, double size, QWidget *parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("ipaLine"));
    setText(textFor(numberedPinyin));
    setFont(BubbleParts::font(size));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}
