/*
 * A flat icon button that holds a text fixed at construction and, on a click, passes it through
 * copy to CopyFeedback with the message for the toast.
 */
#include "copybutton.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "copyfeedback.h"
#include "loc.h"

CopyButton::CopyButton(const QString &text, double size, QWidget *parent) : QToolButton(parent), m_text(text)
{
    setObjectName(QStringLiteral("copy"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    BubbleParts::setSymbol(this, BubbleIcons::Symbol::Copy, size, BubbleColors::current().secondaryLabel);
    // The text may hold anything, and Qt shows a tool tip that looks like markup as rich text,
    // hence the pass through plainToolTip.
    setToolTip(BubbleParts::plainToolTip(Loc::t(QStringLiteral("Copier")) + QStringLiteral(" « ") + text + QStringLiteral(" »")));
    connect(this, &QToolButton::clicked, this, [this] { copy(m_text); });
}

void CopyButton::copy(const QString &text)
{
    CopyFeedback::copyWithToast(text, QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")) + QStringLiteral(" : ")
                                          + text);
}
