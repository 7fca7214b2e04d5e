/*
 * Places the mode bar over a single view and replaces that view when the mode changes. A tab click
 * and `setMode` both store the mode in the defaults, if there are any, and end in `showMode`, the
 * one place where the view below is made.
 */
#include "reviewpage.h"

#include "loc.h"
#include "quizlook.h"
#include "quizoptions.h"
#include "quizstate.h"
#include "reviewmodebar.h"
#include "userdefaults.h"

#include <QLabel>
#include <QVBoxLayout>

ReviewPage::ReviewPage(QuizView::Services services, std::function<QWidget *(QWidget *)> cards, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_cards(std::move(cards))
{
    setObjectName(QStringLiteral("reviewPage"));
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(12);
    const int mode = m_services.session.defaults ? QuizOptions(*m_services.session.defaults).reviewMode() : 2;
    m_bar = new ReviewModeBar(mode, this);
    m_layout->addWidget(m_bar);
    connect(m_bar, &ReviewModeBar::modeChosen, this, [this](int m) {
        if (m_services.session.defaults)
            QuizOptions(*m_services.session.defaults).setReviewMode(m);
        showMode(m);
    });
    showMode(mode);
}

void ReviewPage::setMode(int mode)
{
    if (m_services.session.defaults)
        QuizOptions(*m_services.session.defaults).setReviewMode(mode);
    // Choosing the mode already shown keeps the view, and with it the series under way.
    if (mode == m_bar->mode() && m_below)
        return;
    // The bar's `setMode` emits no `modeChosen`, so the view has to be changed here as well.
    m_bar->setMode(mode);
    showMode(mode);
}

void ReviewPage::showMode(int mode)
{
    if (m_below) {
        // `deleteLater` leaves the old view alive until the event loop runs. Hidden, it takes no
        // room in the layout, and a quiz view takes no more keys.
        m_below->hide();
        m_below->deleteLater();
    }
    // Stays null in mode 0, so callers of `quizView()` must expect that.
    m_quiz = nullptr;
    if (mode == 0) {
        if (m_cards) {
            m_below = m_cards(this);
        } else {
            auto *l = QuizLook::label(Loc::t(QStringLiteral("La révision par cartes arrive bientôt.")), 13,
                                      QFont::Normal, this);
            l->setObjectName(QStringLiteral("cardsPlaceholder"));
            l->setStyleSheet(QStringLiteral("color: palette(placeholder-text); padding-top: 20px;"));
            m_below = l;
        }
    } else {
        m_quiz = new QuizView(mode, QuizState::shared(), m_services, nullptr, this);
        m_below = m_quiz;
    }
    m_layout->addWidget(m_below, 1);
    m_below->show();
}
