/*
 * Builds one sense of an entry as a row: the tappable word, a star that picks it and, unless it is
 * the last sense, a ";" after it. The constructor stores the size and the chosen state, and
 * drawStar() derives the star's look from these and the hover flag. The enter and leave handlers
 * flip that flag and redraw. Nothing here changes the chosen state later, so a press only runs the
 * callback.
 */
#include "sensechip.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "tapword.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

SenseChip::SenseChip(const QString &sense, bool last, double size, bool chosen,
                     std::shared_ptr<TranslationModel> model, std::function<void()> pick, QWidget *parent)
    : QWidget(parent), m_size(size), m_chosen(chosen)
{
    setObjectName(QStringLiteral("senseChip"));
    QHBoxLayout *h = BubbleParts::row(2);
    setLayout(h);
    const BubbleColors colors = BubbleColors::current();
    auto *word = new TapWord(sense, BubbleParts::font(size, chosen ? QFont::DemiBold : QFont::Normal), colors.label,
                             std::move(model));
    // A long sense ("Beijing municipality, capital of …") wraps on the
    // bubble's width rather than run past its edge.
    word->setWraps(true);
    h->addWidget(word, 1);
    m_star = BubbleParts::symbolButton(BubbleIcons::Symbol::Star, size * 0.62, AccentInk::color(),
                                       Loc::t(QStringLiteral("C'est la bonne traduction : la mettre en premier et "
                                                             "garder le mot")),
                                       QStringLiteral("chooseStar"));
    // The callback may be empty, in which case a press does nothing.
    connect(m_star, &QToolButton::clicked, this, [pick = std::move(pick)] {
        if (pick)
            pick();
    });
    h->addWidget(m_star);
    if (!last) {
        QLabel *sep = BubbleParts::label(QStringLiteral(";"), BubbleParts::font(size), colors.secondaryLabel,
                                         QStringLiteral("separator"));
        sep->setContentsMargins(0, 0, 4, 0);
        h->addWidget(sep);
    }
    // The button was made with a plain star at full strength; this puts in the filled symbol and
    // the resting opacity.
    drawStar();
}

void SenseChip::drawStar()
{
    const BubbleColors colors = BubbleColors::current();
    const QColor ink = m_chosen ? colors.orange : AccentInk::color();
    BubbleParts::setSymbol(m_star, m_chosen ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star,
                           m_size * 0.62, BubbleParts::faded(ink, starOpacity()));
}

void SenseChip::enterEvent(QEnterEvent *event)
{
    // The flag is set before drawing because starOpacity() reads it: an unchosen star goes from
    // 0.35 to 1.0, a chosen one stays at 1.0.
    m_hover = true;
    drawStar();
    QWidget::enterEvent(event);
}

void SenseChip::leaveEvent(QEvent *event)
{
    m_hover = false;
    drawStar();
    QWidget::leaveEvent(event);
}
