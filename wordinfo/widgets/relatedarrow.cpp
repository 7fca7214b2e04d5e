/*
 * A checkable button whose chevron follows its checked state: right when closed, down when open.
 */
#include "relatedarrow.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"

RelatedArrow::RelatedArrow(const QString &word, double size, QWidget *parent) : QToolButton(parent), m_size(size)
{
    setObjectName(QStringLiteral("relatedArrow"));
    setCheckable(true);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; padding: 0; }"));
    setToolTip(BubbleParts::plainToolTip(help(word)));
    setAccessibleName(Loc::tf(QStringLiteral("Mots avec %@"), {word}));
    // toggled fires only on a change, so the first chevron has to be set by hand; without this
    // call the arrow would have no symbol until it was first toggled.
    showState();
    connect(this, &QToolButton::toggled, this, &RelatedArrow::showState);
}

QString RelatedArrow::help(const QString &word)
{
    return Loc::tf(QStringLiteral("Mots avec %@"), {word}) + QStringLiteral(" — ")
        + Loc::t(QStringLiteral("Les mots du dictionnaire qui contiennent ce caractère, les plus courants d'abord"));
}

// Reads only isChecked(), so a setChecked() from code updates the chevron just as a click does.
void RelatedArrow::showState()
{
    BubbleParts::setSymbol(this, isChecked() ? BubbleIcons::Symbol::ChevronDown : BubbleIcons::Symbol::ChevronRight,
                           m_size, BubbleColors::current().secondaryLabel);
}
