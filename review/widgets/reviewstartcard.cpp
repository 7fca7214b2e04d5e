/*
 * Draws the invitation card and turns clicks on it into two callbacks. The constructor lays out
 * the badge, the texts and the pill once from the counts, which stay fixed for the card's life.
 * What changes afterwards is the look: entering and leaving set `m_hover`, and `paintLook` then
 * writes the fill and the shadow again. The pill is a label, not a button, so a click on it counts
 * as a click on the card.
 */
#include "reviewstartcard.h"

#include "loc.h"
#include "reviewparts.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

ReviewStartCard::ReviewStartCard(qint64 count, qint64 newWaiting, std::function<void()> open,
                                 std::function<void()> quickSort, QWidget *parent)
    : QFrame(parent)
    , m_count(count)
    , m_open(std::move(open))
{
    setObjectName(QStringLiteral("reviewStartCard"));
    setToolTip(Loc::t(QStringLiteral("Ruzera mes phrases…")));
    setCursor(Qt::PointingHandCursor);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 16);
    row->setSpacing(14);
    const QColor white(Qt::white);
    QLabel *badge = ReviewParts::label(QStringLiteral("🔁"), 24, white, QFont::DemiBold);
    badge->setFixedSize(52, 52);
    badge->setAlignment(Qt::AlignCenter);
    // Half of the 52 pixels as radius makes the badge a circle. The rule is appended to keep the
    // white text colour set by `ReviewParts::label`.
    badge->setStyleSheet(badge->styleSheet() + QStringLiteral("QLabel { background: rgba(255,255,255,0.22); border-radius: 26px; }"));
    row->addWidget(badge);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(3);
    texts->addWidget(ReviewParts::label(QStringLiteral("Ruzera"), 20, white, QFont::Bold));
    // The cards are kept words: the count names words, one taking the singular.
    const QString countText = count > 1    ? Loc::tf(QStringLiteral("%d mots t'attendent aujourd'hui"), {count})
                              : count == 1 ? Loc::tf(QStringLiteral("%d mot t'attend aujourd'hui"), {count})
                                           : Loc::t(QStringLiteral("Rien à relire aujourd'hui 🎉"));
    texts->addWidget(ReviewParts::label(countText, 13, white, QFont::DemiBold, QStringLiteral("startCount")));
    QColor soft = white;
    soft.setAlphaF(0.85);
    texts->addWidget(ReviewParts::wrapped(
        Loc::t(QStringLiteral("Tes mots ☆ reviennent au bon moment, dans leur phrase, pour rester en mémoire.")), 11, soft));
    // Needs both new words and a callback to open their sort. Being a real button, it keeps its
    // click, which therefore does not open the review as well.
    if (newWaiting > 0 && quickSort) {
        QPushButton *sort = ReviewParts::link(QStringLiteral("⚡ ") + Loc::t(QStringLiteral("Tri éclair"))
                                                  + QStringLiteral(" (") + QString::number(newWaiting) + u')',
                                              12, QStringLiteral("startQuickSort"));
        sort->setStyleSheet(QStringLiteral("QPushButton { color: white; border: none; background: transparent; }"));
        // The lambda holds its own copy, as the constructor's parameter is gone by the time of a
        // click.
        connect(sort, &QPushButton::clicked, this, [quickSort] { quickSort(); });
        // Under the texts rather than beside them: a long name (Russian)
        // beside the pill left the card wider than the settings' tab.
        texts->addWidget(sort, 0, Qt::AlignLeft);
    }
    row->addLayout(texts, 1);
    // With nothing due, the pill turns grey and changes its words, but the card still opens the
    // review.
    QLabel *pill = ReviewParts::label(count >= 1 ? Loc::t(QStringLiteral("Commencer")) + QStringLiteral("  ▶")
                                                 : Loc::t(QStringLiteral("Ruzera quand même")),
                                      14, count >= 1 ? palette().color(QPalette::Highlight) : ReviewParts::secondary(this),
                                      QFont::Bold, QStringLiteral("startPill"));
    pill->setStyleSheet(pill->styleSheet() + QStringLiteral("QLabel { background: white; border-radius: 16px; padding: 9px 16px; }"));
    row->addWidget(pill);
    // Must be installed before `paintLook`, which fetches it back through `graphicsEffect` and
    // casts it without a check.
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    paintLook();
}

// The fill depends on the count, the shadow on `m_hover`. Under the pointer the shadow's alpha
// goes from 31 to 56 out of 255, about 12 % to 22 %, and its blur from 8 to 16.
void ReviewStartCard::paintLook()
{
    const QString fill = m_count >= 1
                             ? QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 %1, stop:1 purple)")
                                   .arg(palette().color(QPalette::Highlight).name())
                             : QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgba(128,128,128,0.75),"
                                              " stop:1 rgba(128,128,128,0.55))");
    setStyleSheet(QStringLiteral("ReviewStartCard#reviewStartCard { background: %1; border-radius: 14px; }").arg(fill));
    auto *shadow = static_cast<QGraphicsDropShadowEffect *>(graphicsEffect());
    shadow->setColor(QColor(0, 0, 0, m_hover ? 56 : 31));
    shadow->setBlurRadius(m_hover ? 16 : 8);
}

// Letting go outside the card cancels the click, and an empty `m_open` makes the card inert.
void ReviewStartCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && m_open)
        m_open();
    QFrame::mouseReleaseEvent(event);
}

// The flag goes first, because `paintLook` reads it.
void ReviewStartCard::enterEvent(QEnterEvent *event)
{
    m_hover = true;
    paintLook();
    QFrame::enterEvent(event);
}

void ReviewStartCard::leaveEvent(QEvent *event)
{
    m_hover = false;
    paintLook();
    QFrame::leaveEvent(event);
}
