/*
 * Builds the tile of one option and turns left clicks on it into signals. `showWhy` decides both
 * its look and its behaviour: without it a click emits `answer` with the option's index, with it a
 * click emits `speak`. The colours are set once in the constructor and no method changes them
 * later, so a new state needs a new tile.
 */
#include "quiztile.h"

#include "loc.h"
#include "quizlook.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

QuizTile::QuizTile(int index, const QuizOption &option, int mode, int state, bool showWhy, QWidget *parent)
    : QFrame(parent), m_index(index), m_option(option), m_state(state), m_showWhy(showWhy)
{
    setObjectName(QStringLiteral("quizTile%1").arg(index));
    setMinimumHeight(92);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QString fill = QStringLiteral("palette(window)");
    QString border = QStringLiteral("transparent");
    double shadow = 0.04;
    switch (state) {
    case Neutral: shadow = 0.1; break;
    case Right: fill = QStringLiteral("rgba(52,199,89,33)"); border = QStringLiteral("rgb(52,199,89)"); break;
    case Wrong: fill = QStringLiteral("rgba(255,59,48,31)"); border = QStringLiteral("rgb(255,59,48)"); break;
    // Any state outside the enum lands here: a grey border and the faint shadow of 0.04.
    default: border = QStringLiteral("rgba(128,128,128,64)"); break;
    }
    setStyleSheet(QStringLiteral("QuizTile { background: %1; border: 1.5px solid %2; border-radius: 14px; }")
                      .arg(fill, border));
    auto *effect = new QGraphicsDropShadowEffect(this);
    effect->setBlurRadius(12);
    effect->setOffset(0, 3);
    // The alpha is cut to a whole number: 0.1 gives 25 and 0.04 gives 10.
    effect->setColor(QColor(0, 0, 0, int(255 * shadow)));
    setGraphicsEffect(effect);

    auto *col = new QVBoxLayout(this);
    col->setSpacing(4);
    col->setContentsMargins(7, 7, 7, 7);
    auto *badge = QuizLook::label(QString::number(index + 1), 10, QFont::Bold, this);
    badge->setObjectName(QStringLiteral("badge"));
    col->addWidget(badge, 0, Qt::AlignLeft | Qt::AlignTop);
    auto *text = QuizLook::label(option.text, mode == 3 ? 20 : 32, mode == 3 ? QFont::DemiBold : QFont::Normal, this);
    text->setObjectName(QStringLiteral("text"));
    text->setAlignment(Qt::AlignCenter);
    col->addWidget(text);
    if (!option.hint.isEmpty()) {
        m_hint = QuizLook::label(option.hint, 15, QFont::DemiBold, this);
        m_hint->setObjectName(QStringLiteral("hint"));
        m_hint->setAlignment(Qt::AlignCenter);
        m_hint->setStyleSheet(QStringLiteral("color: %1;").arg(QuizLook::accent().name()));
        if (showWhy)
            m_hint->setToolTip(Loc::t(QStringLiteral("Écouter")));
        col->addWidget(m_hint);
    }
    // Before the answer a single space holds the line's place, so the reason finds its row already
    // there when it shows.
    m_whyText = showWhy ? option.why : QStringLiteral(" ");
    m_why = QuizLook::label(m_whyText, 9, QFont::Normal, this);
    m_why->setObjectName(QStringLiteral("why"));
    m_why->setAlignment(Qt::AlignCenter);
    m_why->setStyleSheet(QStringLiteral("color: palette(placeholder-text);"));
    // One line, ended by "…" where the tile ends: a long gloss would
    // otherwise widen its tile and push the row past the window.
    m_why->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    col->addWidget(m_why);
    if (showWhy && !option.speak.isEmpty())
        setToolTip(Loc::t(QStringLiteral("Écouter")));
    // Never lower than its lines and its border: a tile squeezed shows half
    // its word. The border comes from the style sheet, so the tile is
    // polished before it is measured.
    ensurePolished();
    setMinimumHeight(std::max(minimumHeight(), sizeHint().height()));
}

void QuizTile::mouseReleaseEvent(QMouseEvent *e)
{
    // A press dragged off the tile and released outside does nothing, as with a button.
    if (e->button() != Qt::LeftButton || !rect().contains(e->position().toPoint()))
        return;
    if (!m_showWhy) {
        emit answer(m_index);
        return;
    }
    // The hint is a direct child, so its geometry and the event's position share the tile's
    // coordinates. It is tested before the option, or a click on it would speak the option
    // instead.
    if (m_hint && m_hint->geometry().contains(e->position().toPoint())) {
        emit speak(m_option.hint);
        return;
    }
    if (!m_option.speak.isEmpty())
        emit speak(m_option.speak);
}

// Cuts the line from the full `m_whyText`, not from what the label shows, so a tile that widens
// gets its words back. Before the answer the line is only a space and needs no cutting.
void QuizTile::resizeEvent(QResizeEvent *e)
{
    QFrame::resizeEvent(e);
    if (!m_showWhy)
        return;
    // The tile's layout has placed the line already.
    const QString shown = m_why->fontMetrics().elidedText(m_whyText, Qt::ElideRight, m_why->contentsRect().width());
    // Setting a label's text asks for a new layout, so an unchanged line is left alone.
    if (m_why->text() != shown)
        m_why->setText(shown);
}
