/*
 * Lays out a word card and looks after the two things that change once it is open: the star and
 * the translation. The constructor builds the fixed parts from its own copy of the data. appear(),
 * called directly or by the first showEvent(), reads the star from KeptWords and asks for a
 * translation, whose answer setTranslation() inserts under the header. toggleSaved() goes through
 * the store and redraws the star from what the store then says.
 */
#include "minicardview.h"

#include "bubblecolors.h"
#include "bubbleicons.h"
#include "bubbleparts.h"
#include "copybutton.h"
#include "keptwords.h"
#include "loc.h"
#include "minicardtranslation.h"
#include "toast.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One translator for all cards. A card asks for it once, when it appears, so it has to be set
// before then.
MiniCardView::Translate &translator()
{
    static MiniCardView::Translate t;
    return t;
}

QLabel *selectable(QLabel *l)
{
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}
} // namespace

// The star starts empty here and the store is not read until appear(). Of the 330 pixels, 302
// remain for the content between the margins.
MiniCardView::MiniCardView(const MiniCardData &data, std::function<void()> speak, std::function<void()> open,
                           QWidget *parent)
    : QFrame(parent), m_data(data)
{
    setObjectName(QStringLiteral("miniCard"));
    setFixedWidth(330);
    const BubbleColors colors = BubbleColors::current();
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(14, 14, 14, 14);
    m_column->setSpacing(7);

    auto *header = new QHBoxLayout;
    header->setSpacing(8);
    QLabel *word = selectable(BubbleParts::label(m_data.word, BubbleParts::font(22, QFont::DemiBold), colors.label,
                                                 QStringLiteral("miniCardWord")));
    // Undoes the wrapping that selectable() turned on, so the word stays on one line beside its
    // buttons.
    word->setWordWrap(false);
    header->addWidget(word);
    // Both a missing part of speech and an empty one leave the badge out.
    if (m_data.nature && !m_data.nature->isEmpty()) {
        QLabel *badge = BubbleParts::label(*m_data.nature, BubbleParts::font(10, QFont::Bold), Qt::white,
                                           QStringLiteral("miniCardNature"));
        badge->setStyleSheet(
            QStringLiteral("background: %1; border-radius: 7px; padding: 1px 6px;").arg(colors.orange.name()));
        header->addWidget(badge, 0, Qt::AlignVCenter);
    }
    header->addStretch(1);
    QToolButton *listen = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 13, colors.secondaryLabel,
                                                    Loc::t(QStringLiteral("Écouter")), QStringLiteral("miniCardListen"));
    // Tested at the click, as is `open` below: calling an empty std::function throws.
    connect(listen, &QToolButton::clicked, this, [speak] {
        if (speak)
            speak();
    });
    header->addWidget(listen);
    header->addWidget(new CopyButton(m_data.word, 13));
    m_star = BubbleParts::symbolButton(BubbleIcons::Symbol::Star, 13, colors.secondaryLabel,
                                       Loc::t(QStringLiteral("Garder ce mot (export CSV / Anki dans les Réglages)")),
                                       QStringLiteral("miniCardKeep"));
    connect(m_star, &QToolButton::clicked, this, &MiniCardView::toggleSaved);
    header->addWidget(m_star);
    QToolButton *openButton =
        BubbleParts::symbolButton(BubbleIcons::Symbol::OpenNew, 13, colors.secondaryLabel,
                                  Loc::t(QStringLiteral("Ouvrir une nouvelle fiche")), QStringLiteral("miniCardOpen"));
    connect(openButton, &QToolButton::clicked, this, [open] {
        if (open)
            open();
    });
    header->addWidget(openButton);
    m_column->addLayout(header);

    if (!m_data.pron.isEmpty())
        m_column->addWidget(selectable(BubbleParts::label(m_data.pron, BubbleParts::font(13), colors.secondaryLabel,
                                                          QStringLiteral("miniCardReading"))));
    if (m_data.lines.isEmpty())
        m_column->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Pas de définition trouvée.")),
                                               BubbleParts::font(13), colors.secondaryLabel,
                                               QStringLiteral("miniCardNoDefinition")));
    // The number is held at the top so that it stays level with the first line of a definition
    // that wraps; the stretch of 1 gives the text the rest of the width. Index 0 is shown as "1.".
    for (qsizetype i = 0; i < m_data.lines.size(); ++i) {
        auto *row = new QHBoxLayout;
        row->setSpacing(5);
        row->addWidget(BubbleParts::label(QString::number(i + 1) + u'.', BubbleParts::font(12, QFont::Bold),
                                          colors.secondaryLabel, QStringLiteral("miniCardNumber")),
                       0, Qt::AlignTop);
        row->addWidget(selectable(BubbleParts::label(m_data.lines[i], BubbleParts::font(13), colors.label,
                                                     QStringLiteral("miniCardLine"))),
                       1);
        m_column->addLayout(row);
    }
}

void MiniCardView::setTranslate(Translate translate)
{
    translator() = std::move(translate);
}

// May be called more than once: each call rereads the store and redraws the star, but only the
// first asks for a translation. Without a store the word counts as not kept.
void MiniCardView::appear()
{
    const KeptWords *kept = KeptWords::get();
    m_saved = kept && kept->isSaved(m_data.word, m_data.lang);
    showStar();
    if (!m_appeared) {
        m_appeared = true;
        askTranslation();
    }
}

void MiniCardView::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Covers cards shown without a call to appear(), such as those from
    // MiniCardPopup::forBubbleWord(). Showing a card again after it was hidden does not run it
    // again.
    if (!m_appeared)
        appear();
}

void MiniCardView::askTranslation()
{
    // No pair means that this card is not to be translated. Either way m_appeared is already set,
    // so a card that leaves here does not ask later.
    const std::optional<MiniCardTranslation::Pair> pair = MiniCardTranslation::pair(m_data);
    if (!pair || !translator())
        return;
    // The card may be closed before the answer comes.
    QPointer<MiniCardView> self(this);
    // The answer is filtered by MiniCardTranslation::shown(), and an empty result leaves the card
    // as it was. `self` becomes null when the card is destroyed, which makes a late answer
    // harmless to it.
    translator()(m_data.word, pair->source, pair->target, [self](std::optional<QString> answer) {
        const std::optional<QString> text = MiniCardTranslation::shown(answer);
        if (self && text)
            self->setTranslation(*text);
    });
}

// The first translation stays: a later one is ignored, so the row is not inserted twice.
void MiniCardView::setTranslation(const QString &text)
{
    if (m_trans)
        return;
    m_trans = text;
    QLabel *l = selectable(BubbleParts::label(QStringLiteral("≈ ") + text, BubbleParts::font(15, QFont::DemiBold),
                                              BubbleColors::current().label, QStringLiteral("miniCardTranslation")));
    // Index 0 is the header, so the translation stands right under it and above the reading and
    // the definitions.
    m_column->insertWidget(1, l);
    // The popover that holds the card grows with it.
    if (QWidget *w = window(); w != this && w->isVisible())
        w->adjustSize();
}

void MiniCardView::toggleSaved()
{
    KeptWords *kept = KeptWords::get();
    if (!kept)
        return;
    // What the user asks for is the opposite of the star on screen. If the star is empty but the
    // word was kept elsewhere in the meantime, wanted and the store are both true: nothing is
    // written, and the star is simply brought up to date below.
    const bool wanted = !m_saved;
    // The store decides, not the star: it may have changed while the card
    // stood open.
    if (kept->isSaved(m_data.word, m_data.lang) != wanted) {
        if (wanted) {
            QHash<QString, QString> translations;
            if (m_trans) {
                // The translation is filed under the definition language for the word's language
                // or, when there is none, under the content language of the interface.
                const QString key = Loc::definitionLang(m_data.lang).value_or(Loc::contentLang(Loc::lang()));
                translations.insert(key, *m_trans);
            }
            KeptReading reading;
            // For other languages the reading stays empty, since m_data.pron is only pinyin for
            // Chinese.
            if (m_data.lang == u"zh")
                reading.pinyin = m_data.pron;
            // A translation is preferred as the kept definition; otherwise the first line is used,
            // and value(0) gives an empty string when there are no lines.
            const QString definition = m_trans ? *m_trans : m_data.lines.value(0);
            kept->keep(m_data.word, m_data.lang, definition, translations, m_data.word, reading,
                       m_data.phrase ? QStringLiteral("phrase") : QString());
        } else {
            kept->forget(m_data.word, m_data.lang);
        }
    }
    // Read back rather than assumed, so the star and the message tell the store's real state even
    // if the change did not take.
    m_saved = kept->isSaved(m_data.word, m_data.lang);
    showStar();
    if (m_saved)
        Toast::show(QStringLiteral("☆  « ") + m_data.word + QStringLiteral(" » ") + Loc::t(QStringLiteral("enregistré")) +
                    kept->goalMessage());
    else
        Toast::show(QStringLiteral("« ") + m_data.word + QStringLiteral(" » ") + Loc::t(QStringLiteral("retiré")));
}

// Draws m_saved and nothing else, so it has to be called after each change of it.
void MiniCardView::showStar()
{
    const BubbleColors colors = BubbleColors::current();
    BubbleParts::setSymbol(m_star, m_saved ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star, 13,
                           m_saved ? colors.orange : colors.secondaryLabel);
    m_star->setProperty("saved", m_saved);
}
