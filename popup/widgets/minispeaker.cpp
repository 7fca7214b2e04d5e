/*
 * Builds a borderless tool button with a speaker symbol that speaks its text on click.
 */
#include "minispeaker.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubblespeech.h"
#include "loc.h"
#include "screenzoom.h"

MiniSpeaker::MiniSpeaker(const QString &text, const QString &lang, QWidget *parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("miniSpeaker"));
    setAutoRaise(true);
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    BubbleParts::setSymbol(this, BubbleIcons::Symbol::Speaker, 10 * ScreenZoom::scale(),
                           BubbleColors::current().secondaryLabel);
    setToolTip(Loc::t(QStringLiteral("Écouter")));
    // Both strings are captured by value, so a later click doesn't depend on the constructor's
    // arguments still existing.
    connect(this, &QToolButton::clicked, this, [text, lang] { BubbleSpeech::speak(text, lang); });
}
