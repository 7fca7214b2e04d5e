/*
 * Lays out one term and its translation with buttons to hear, keep or refuse it. The row is built
 * once, in the constructor, and the badge does no storing or speaking itself: it hands its term,
 * language, translation and sentence to the callbacks in Actions. Each callback may be left empty
 * and is tested before use. keep() and refuse() are public, so code can run them as the buttons
 * do.
 */
#include "termbadge.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "screenzoom.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

// The strings and callbacks are moved into the members, so the body must read the members: the
// parameters are spent by then.
TermBadge::TermBadge(QString term, QString translation, QString lang, QString sentence, Actions actions,
                     QWidget *parent)
    : QWidget(parent), m_term(std::move(term)), m_translation(std::move(translation)), m_lang(std::move(lang)),
      m_sentence(std::move(sentence)), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("termBadge"));
    setToolTip(Loc::t(QStringLiteral("Terme de l'œuvre déjà en mémoire (Réglages → Mots → Termes des œuvres)")));
    const double z = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    row->addWidget(BubbleParts::label(QStringLiteral("📘 ") + m_term + QStringLiteral(" = ") + m_translation,
                                      BubbleParts::font(13 * z, QFont::DemiBold), colors.label,
                                      QStringLiteral("termText")));
    // Asked for only when the language is "zh", and the label is left out when the reading comes
    // back empty.
    if (m_lang == u"zh" && m_actions.reading) {
        const QString reading = m_actions.reading(m_term);
        if (!reading.isEmpty())
            row->addWidget(BubbleParts::label(reading, BubbleParts::font(12 * z), colors.secondaryLabel,
                                              QStringLiteral("termReading")));
    }
    QToolButton *speak = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 10 * z, colors.secondaryLabel,
                                                   Loc::t(QStringLiteral("Écouter")), QStringLiteral("termSpeak"));
    connect(speak, &QToolButton::clicked, this, [this] {
        if (m_actions.speak)
            m_actions.speak(m_term, m_lang);
    });
    row->addWidget(speak);
    // Kept as a member because keep() later changes its symbol.
    m_star = BubbleParts::symbolButton(BubbleIcons::Symbol::Star, 11 * z, colors.orange,
                                       Loc::t(QStringLiteral("Garder ce terme dans mes mots")),
                                       QStringLiteral("termKeep"));
    connect(m_star, &QToolButton::clicked, this, &TermBadge::keep);
    row->addWidget(m_star);
    auto *refuseButton = new QToolButton;
    refuseButton->setObjectName(QStringLiteral("termRefuse"));
    refuseButton->setAutoRaise(true);
    refuseButton->setText(QStringLiteral("✕"));
    refuseButton->setFont(BubbleParts::font(11 * z));
    refuseButton->setCursor(Qt::PointingHandCursor);
    refuseButton->setToolTip(Loc::t(QStringLiteral("Supprimer cette traduction")));
    refuseButton->setAccessibleName(refuseButton->toolTip());
    refuseButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    connect(refuseButton, &QToolButton::clicked, this, &TermBadge::refuse);
    row->addWidget(refuseButton);
    row->addStretch(1);
}

void TermBadge::keep()
{
    if (m_actions.keep)
        m_actions.keep(m_term, m_lang, m_translation, m_sentence);
    // From here on saved() answers true; the filled star below shows the same state, at the
    // 11-point base size the constructor used.
    m_saved = true;
    BubbleParts::setSymbol(m_star, BubbleIcons::Symbol::StarFill, 11 * ScreenZoom::scale(),
                           BubbleColors::current().orange);
    // The message shows for 1.4 seconds.
    if (m_actions.toast)
        m_actions.toast(QStringLiteral("☆  ") + m_term + QStringLiteral(" = ") + m_translation, 1.4);
}

void TermBadge::refuse()
{
    // Passes the translation along with the term, so that the receiver knows which pairing is
    // turned down.
    if (m_actions.refuse)
        m_actions.refuse(m_term, m_translation);
    // Disabling the badge disables its children too: the speaker and the star stop answering along
    // with the refuse button, and the badge stays in place, greyed.
    setEnabled(false);
}
