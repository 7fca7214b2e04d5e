/*
 * Builds the small controls of the sentence panel: listen, copy and star buttons, the bar that
 * asks again, the AI setup hint and the chips of a pieces line. Keeping and asking go through
 * callbacks given by the owner, and a kept item is reported with a toast. What must outlast a
 * widget, such as an open form, a typed reason or the kept marks, sits in shared state objects
 * that the click handlers change and a newly built widget reads first.
 */
#include "sentenceparts.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "copyfeedback.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "loc.h"
#include "platform.h"
#include "sentencereply.h"
#include "toastsink.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace SentenceParts {

void toast(const QString &text)
{
    if (const auto &sink = Platform::get().toasts)
        sink->show(text, 1.4);
}

// The language is reduced when the button is made, so "zh-Hans" and "zh-Hant" are both spoken as
// "zh". Text, language and callback are copied into the click handler, which does nothing if
// `speak` is empty.
QToolButton *listenButton(const QString &text, const QString &lang, double k,
                          const std::function<void(const QString &, const QString &)> &speak)
{
    QToolButton *b = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 10 * k,
                                               BubbleColors::current().secondaryLabel, Loc::t(QStringLiteral("Écouter")),
                                               QStringLiteral("listen"));
    b->setAccessibleName(Loc::t(QStringLiteral("Écouter")));
    const QString spoken = SentenceReply::dictionaryLanguage(lang);
    QObject::connect(b, &QToolButton::clicked, b, [speak, text, spoken] {
        if (speak)
            speak(text, spoken);
    });
    return b;
}

// The marks go first, so the blanks around them are trimmed as well: " ✓ oui " becomes "  oui ",
// `from` stops at 2 and `to` at 5, which leaves "oui". Line feeds at the ends stay, unlike with
// QString::trimmed().
QString copiedText(const QString &text)
{
    QString t = text;
    t.remove(QStringLiteral("✓"));
    qsizetype from = 0;
    qsizetype to = t.size();
    while (from < to && (t[from] == u' ' || t[from] == u'\t'))
        ++from;
    // Stopping at `from` covers a text of blanks alone: both ends meet at its size and the result
    // is empty.
    while (to > from && (t[to - 1] == u' ' || t[to - 1] == u'\t'))
        --to;
    return t.mid(from, to - from);
}

QToolButton *copyButton(const QString &text, double k)
{
    QToolButton *b = BubbleParts::symbolButton(BubbleIcons::Symbol::Copy, 10 * k,
                                               BubbleColors::current().secondaryLabel, Loc::t(QStringLiteral("Copier")),
                                               QStringLiteral("copy"));
    b->setAccessibleName(Loc::t(QStringLiteral("Copier")));
    QObject::connect(b, &QToolButton::clicked, b, [text] { CopyFeedback::copyToPasteboard(copiedText(text)); });
    return b;
}

}

// --- Retry bar ---

RetryBar::RetryBar(std::shared_ptr<State> state, std::function<void(const QString &)> retry, double k, QWidget *parent)
    : QWidget(parent), m_state(std::move(state)), m_retry(std::move(retry)), m_k(k)
{
    setObjectName(QStringLiteral("retryBar"));
    setLayout(BubbleParts::row(6));
    build();
}

// Fills the row with one of two forms picked by `m_state->open`: the link that opens the form, or
// the reason field with its send and close buttons. Both use the same layout, emptied first, and a
// switch changes the state and then calls this again. The cast relies on the constructor having
// set a horizontal row.
void RetryBar::build()
{
    auto *row = static_cast<QHBoxLayout *>(layout());
    BubbleParts::clear(row);
    const BubbleColors colors = BubbleColors::current();
    if (!m_state->open) {
        auto *b = new QToolButton;
        b->setObjectName(QStringLiteral("retry"));
        b->setAutoRaise(true);
        b->setText(QStringLiteral("⚠ ") + Loc::t(QStringLiteral("Erreur ? Redemander")));
        b->setAccessibleName(b->text());
        b->setFont(BubbleParts::font(11 * m_k));
        b->setStyleSheet(QStringLiteral("QToolButton { border: none; color: %1; }").arg(colors.secondaryLabel.name()));
        b->setToolTip(Loc::t(QStringLiteral("La réponse est fausse : elle est oubliée (termes compris) et l'IA "
                                            "recommence avec un modèle plus solide.")));
        connect(b, &QToolButton::clicked, this, [this] {
            m_state->open = true;
            // Queued, because build() clears the row and with it the button whose click is still
            // being handled. With `this` as context, the call is dropped if the bar is destroyed
            // first.
            QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
        });
        row->addWidget(b);
        row->addStretch(1);
        return;
    }
    auto *field = new QLineEdit;
    field->setObjectName(QStringLiteral("retryReason"));
    field->setPlaceholderText(Loc::t(QStringLiteral("Qu'est-ce qui ne va pas ? (facultatif)")));
    field->setText(m_state->reason);
    field->setFont(BubbleParts::font(12 * m_k));
    field->setMaximumWidth(300);
    connect(field, &QLineEdit::textChanged, this, [this](const QString &t) { m_state->reason = t; });
    connect(field, &QLineEdit::returnPressed, this, &RetryBar::send);
    auto *ask = new QPushButton(Loc::t(QStringLiteral("Redemander")));
    ask->setObjectName(QStringLiteral("retrySend"));
    ask->setDefault(true);
    ask->setFont(BubbleParts::font(12 * m_k));
    connect(ask, &QPushButton::clicked, this, &RetryBar::send);
    QToolButton *close = BubbleParts::symbolButton(BubbleIcons::Symbol::MinusCircle, 12 * m_k, colors.secondaryLabel,
                                                   Loc::t(QStringLiteral("Fermer")), QStringLiteral("retryClose"));
    connect(close, &QToolButton::clicked, this, [this] {
        m_state->open = false;
        QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
    });
    row->addWidget(field, 1);
    row->addWidget(ask);
    row->addWidget(close);
}

// Reached by Return in the field and by the button. The reason is copied and the state reset
// before the callback runs, so a bar rebuilt because of the retry starts closed and empty. A blank
// reason still asks again, with an empty string.
void RetryBar::send()
{
    const QString reason = m_state->reason.trimmed();
    m_state->reason.clear();
    m_state->open = false;
    if (m_retry)
        m_retry(reason);
    QMetaObject::invokeMethod(this, [this] { build(); }, Qt::QueuedConnection);
}

// --- AI setup hint ---

AISetupHint::AISetupHint(const QString &message, double size, std::function<void()> openSettings, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("aiSetupHint"));
    QHBoxLayout *row = BubbleParts::row(8);
    setLayout(row);
    QLabel *text = BubbleParts::label(message, BubbleParts::font(size), BubbleColors::current().secondaryLabel);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    QPushButton *open = BubbleParts::linkButton(Loc::t(QStringLiteral("Ouvrir les Réglages")), size,
                                                QStringLiteral("openSettings"));
    connect(open, &QPushButton::clicked, this, [openSettings] {
        if (openSettings)
            openSettings();
    });
    row->addWidget(open);
}

// --- Save star ---

SaveStar::SaveStar(std::shared_ptr<bool> on, const QString &help, std::function<bool()> save,
                   std::function<QString()> message, double k, QWidget *parent)
    : QToolButton(parent), m_on(std::move(on)), m_save(std::move(save)), m_message(std::move(message)), m_k(k)
{
    setObjectName(QStringLiteral("saveStar"));
    setAutoRaise(true);
    setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    setToolTip(help);
    setAccessibleName(help);
    // `m_on` must point to a value: the first look is read from it, so an item kept before a panel
    // rebuild comes back filled.
    BubbleParts::setSymbol(this, *m_on ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star, 12 * k,
                           AccentInk::color());
    connect(this, &QToolButton::clicked, this, &SaveStar::clickedStar);
}

// Goes from hollow to filled only: a click on a filled star just says so and does not save again.
// A save that is missing or returns false leaves the star hollow without a toast, so it can be
// clicked again.
void SaveStar::clickedStar()
{
    if (*m_on) {
        SentenceParts::toast(QStringLiteral("★  ") + Loc::t(QStringLiteral("Déjà gardé")));
        return;
    }
    if (!m_save || !m_save())
        return;
    *m_on = true;
    BubbleParts::setSymbol(this, BubbleIcons::Symbol::StarFill, 12 * m_k, AccentInk::color());
    QString text = QStringLiteral("★  ") + Loc::t(QStringLiteral("Gardé dans Mes mots"));
    // Asked for only after the save succeeded. An empty answer leaves the toast without its " : "
    // part.
    const QString extra = m_message ? m_message() : QString();
    if (!extra.isEmpty())
        text += QStringLiteral(" : ") + extra;
    SentenceParts::toast(text);
}

// --- Pieces line ---

PartsLine::PartsLine(const QString &line, std::shared_ptr<QSet<QString>> saved, Keep keep, double k, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("partsLine"));
    const QList<SentenceReply::Piece> pieces = SentenceReply::pieces(line);
    QVBoxLayout *column = BubbleParts::column(4);
    column->setContentsMargins(0, 0, 0, 0);
    setLayout(column);
    // A line that gives no valid piece leaves an empty widget rather than a heading over nothing.
    if (pieces.isEmpty())
        return;
    column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Plus petits morceaux")) + QStringLiteral(" :"),
                                         BubbleParts::font(12 * k, QFont::DemiBold),
                                         BubbleColors::current().secondaryLabel));
    auto *flow = new FlowBox(FlowBox::Kind::Flow, 6, 6);
    for (const SentenceReply::Piece &p : pieces) {
        auto *chip = new QToolButton;
        chip->setObjectName(QStringLiteral("pieceChip"));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setToolTip(Loc::t(QStringLiteral("Garder ce morceau dans mes mots")));
        chip->setAccessibleName(p.term + QStringLiteral(" = ") + p.meaning);
        // Redraws the chip from the shared set: ☆ on a faint ground, or ★ on a stronger one once
        // the term is in it. The click handler holds a copy, and its context is the chip itself,
        // so the captured pointer is not used after the chip is gone.
        const auto look = [chip, p, saved, k] {
            const bool kept = saved->contains(p.term);
            chip->setText(p.term + QStringLiteral(" = ") + p.meaning + (kept ? QStringLiteral(" ★") : QStringLiteral(" ☆")));
            chip->setFont(BubbleParts::font(13 * k));
            chip->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 7px; padding: 3px 7px;"
                                               " background: rgba(255,149,0,%1); }")
                                    .arg(kept ? 0.22 : 0.10));
        };
        look();
        connect(chip, &QToolButton::clicked, chip, [p, saved, keep, look] {
            // Kept marks go by the term alone: once "bank = banque" is kept, a piece "bank = rive"
            // counts as kept too and is not stored.
            if (saved->contains(p.term)) {
                SentenceParts::toast(QStringLiteral("★  ") + Loc::t(QStringLiteral("Déjà gardé")) + QStringLiteral(" : ")
                                     + p.term);
                return;
            }
            if (!keep || !keep(p.term, p.meaning))
                return;
            // Marked only after `keep` returned true, so a failed store leaves the chip open for
            // another try.
            saved->insert(p.term);
            look();
            SentenceParts::toast(QStringLiteral("★  ") + Loc::t(QStringLiteral("Gardé dans Mes mots")) + QStringLiteral(" : ")
                                 + p.term + QStringLiteral(" = ") + p.meaning);
        });
        flow->addWidget(chip);
    }
    column->addLayout(flow);
}
