/*
 * Shows the IPA of a numbered pinyin reading in the secondary colour, by handing the text between
 * slashes to IPALabel::setParts().
 */
#include "ipaline.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "pinyinipa.h"

QString IpaLine::textFor(const QString &numberedPinyin)
{
    const QString ipa = Phonetics::pinyinIPA(numberedPinyin);
    return ipa.isEmpty() ? QString() : u'/' + ipa + u'/';
}

IpaLine::IpaLine(const QString &numberedPinyin, double size, QWidget *parent) : IPALabel(parent)
{
    setObjectName(QStringLiteral("ipaLine"));
    QPalette p = palette();
    p.setColor(QPalette::WindowText, BubbleColors::current().secondaryLabel);
    setPalette(p);
    // Without IPA no row is built, so the line stays an empty QLabel in the requested font.
    const QString text = textFor(numberedPinyin);
    if (text.isEmpty())
        setFont(BubbleParts::font(size));
    else
        setParts(QString(), text, false, QString(), size);
}
