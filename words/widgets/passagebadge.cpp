/*
 * Builds a flat capsule button whose text, tooltip and colours are set once, from the passage and
 * the palette at construction. A passage or palette that changes later needs a new badge.
 */
#include "passagebadge.h"

#include "bubblecolors.h"
#include "loc.h"
#include "passageshortcut.h"

PassageBadge::PassageBadge(const Passage &passage, double size, std::function<void()> openHighlights,
                           QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("passageBadge"));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setText(labelFor(passage));
    setToolTip(PassageShortcut::fill(Loc::t(QStringLiteral("Passage déjà gardé avec ⌥D. Clic : Mes surlignés."))));
    QFont f = font();
    f.setPointSizeF(size);
    f.setWeight(QFont::DemiBold);
    setFont(f);
    const QColor orange = BubbleColors::current().orange;
    setStyleSheet(QStringLiteral("QToolButton { color: %1; background: rgba(%2,%3,%4,0.18); border: none;"
                                 " border-radius: %5px; padding: 2px 6px; }")
                      .arg(orange.name())
                      .arg(orange.red())
                      .arg(orange.green())
                      .arg(orange.blue())
                      .arg(int(size)));
    // The lambda owns the callback, so it lives as long as the connection. With an empty callback
    // the click does nothing.
    connect(this, &QToolButton::clicked, this, [openHighlights = std::move(openHighlights)] {
        if (openHighlights)
            openHighlights();
    });
}

QString PassageBadge::labelFor(const Passage &passage)
{
    // A passage in the category "droit" reads "📌 #droit"; one without a category gets the
    // translated general text.
    return QStringLiteral("📌 ")
           + (passage.category.isEmpty() ? Loc::t(QStringLiteral("Déjà gardé")) : u'#' + passage.category);
}
