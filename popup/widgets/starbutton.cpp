/*
 * Shows whether the model's word is kept and how often it was counted, and turns presses into
 * calls on the model. Data runs one way: a press changes the model, the model's signals call
 * refresh(), and refresh() redraws both buttons and the badge from the model's state. No kept
 * state or count is stored here. The badge lies outside the layout, so placeBadge() has to put it
 * back whenever its text or the star's geometry changes.
 */
#include "starbutton.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "loc.h"
#include "screenzoom.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using BubbleIcons::Symbol;

StarButton::StarButton(std::shared_ptr<TranslationModel> model, QWidget *parent)
    : QWidget(parent), m_model(std::move(model))
{
    QHBoxLayout *h = BubbleParts::row(2);
    setLayout(h);
    const double s = ScreenZoom::scale();
    // Room for the count badge that sticks out of the star's corner.
    h->setContentsMargins(0, int(6 * s), int(8 * s), 0);
    const BubbleColors colors = BubbleColors::current();
    m_takeBack = BubbleParts::symbolButton(Symbol::MinusCircle, 12 * s, colors.secondaryLabel, {},
                                           QStringLiteral("takeBack"));
    m_star = BubbleParts::symbolButton(Symbol::Star, 18 * s, colors.secondaryLabel, {}, QStringLiteral("star"));
    m_badge = new QLabel(this);
    m_badge->setObjectName(QStringLiteral("badge"));
    m_badge->setFont(BubbleParts::font(9 * s, QFont::Bold));
    m_badge->setAlignment(Qt::AlignCenter);
    m_badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: #ff3b30; border-radius: %1px;"
                                          " padding: 0px 3px; }")
                               .arg(int(5 * s)));
    // The badge overlaps the star, so presses on it must reach the button below.
    m_badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Installed only once the badge exists, since the filter calls placeBadge(), which uses it.
    m_star->installEventFilter(this);
    h->addWidget(m_takeBack);
    h->addWidget(m_star);
    // The press reads the kept state at that moment, not when the star was drawn.
    connect(m_star, &QToolButton::clicked, this, [this] {
        if (m_model->saved())
            m_model->bump();
        else
            m_model->save();
    });
    connect(m_takeBack, &QToolButton::clicked, this, [this] { m_model->unbump(); });
    connect(m_model.get(), &TranslationModel::savedChanged, this, &StarButton::refresh);
    connect(m_model.get(), &TranslationModel::seenCountChanged, this, &StarButton::refresh);
    // The signals tell of changes only, so the first state is drawn by hand. It comes after
    // addWidget() has given the buttons a parent: a widget without one would open as a window when
    // made visible.
    refresh();
}

QString StarButton::symbolName() const
{
    return m_model->saved() ? QStringLiteral("star.fill") : QStringLiteral("star");
}

void StarButton::refresh()
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    const bool saved = m_model->saved();
    const int count = m_model->seenCount();
    m_takeBack->setVisible(saved);
    m_takeBack->setToolTip(count >= 2 ? Loc::t(QStringLiteral("Compteur \u22121"))
                                      : Loc::t(QStringLiteral("Retirer des mots enregistrés")));
    BubbleParts::setSymbol(m_star, saved ? Symbol::StarFill : Symbol::Star, 18 * s,
                           saved ? colors.orange : colors.secondaryLabel);
    m_star->setToolTip(saved ? Loc::t(QStringLiteral("Encore une fois : compteur +1"))
                             : Loc::t(QStringLiteral("Garder ce mot (export CSV / Anki dans les Réglages)")));
    // A count of 1 shows no badge; the filled star already says that much.
    const bool badge = saved && count > 1;
    m_badge->setText(QString::number(count));
    m_badge->setToolTip(m_star->toolTip());
    m_badge->setVisible(badge);
    placeBadge();
}

void StarButton::placeBadge()
{
    // The size must follow the new text first, because the move below counts back from the badge's
    // width.
    m_badge->adjustSize();
    // Its top-trailing corner on the star's, moved 8 right and 6 up.
    const double s = ScreenZoom::scale();
    const QRect star = m_star->geometry();
    // QRect::right() is left + width - 1, hence the + 1. At scale 1, a star at x 14, y 6 and 18
    // wide ends at 32; a badge 12 wide then goes to x 32 + 8 - 12 = 28, y 0, inside the margins
    // set in the constructor.
    m_badge->move(star.right() + 1 + int(8 * s) - m_badge->width(), star.top() - int(6 * s));
    m_badge->raise();
}

bool StarButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_star && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        placeBadge();
    // The event is only observed here; the star still handles it itself.
    return QWidget::eventFilter(watched, event);
}
