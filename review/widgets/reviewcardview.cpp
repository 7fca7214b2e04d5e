/*
 * Builds the whole widget tree of one card in the constructor, from a kept word, the reveal flags
 * and the services handed in. Each part comes from its own method as a finished widget, and a part
 * that does not apply is left out rather than hidden. Nothing is updated in place: the buttons act
 * on the `CardState`, the store or the neighbours, and the owner builds a new card when these
 * report a change. For that reason an answer that may come late, such as a translation, is tied to
 * the state and the word's id, not to the card.
 */
#include "reviewcardview.h"

#include "cardstate.h"
#include "cardtranslator.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "loc.h"
#include "masterybar.h"
#include "platform.h"
#include "reviewparts.h"
#include "reviewservices.h"
#include "reviewtexts.h"
#include "rhythmline.h"
#include "screenzoom.h"
#include "sentencecut.h"
#include "shownword.h"
#include "wordstore.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// No focus: a focused button would take the Space key, which the window uses for the reveal. The
// object name tells the card's two speakers apart.
QToolButton *speakerButton(const QString &help, double size, const QString &name)
{
    auto *b = new QToolButton;
    b->setText(QStringLiteral("🔊"));
    b->setFont(ReviewParts::font(size));
    b->setAutoRaise(true);
    b->setToolTip(help);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// A row that keeps its items to the left.
QHBoxLayout *leftRow(int spacing)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// `setLayout` hands the layout and its widgets over to the new box, so a row can be filled before
// it has a parent and is freed together with the card.
QWidget *boxed(QLayout *layout, const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    w->setLayout(layout);
    return w;
}

} // namespace

// The sense and its texts must be set before the first part is built, since the part methods read
// `m_k`, `m_sentence`, `m_meaning` and the two translations. `state` is used without a check and
// must be given, and so must `store` before a cut is made. The translator, the AI, the neighbours
// and `onCut` may be left empty.
ReviewCardView::ReviewCardView(const SavedWord &w, const CardReveal::Flags &flags, Services services,
                               QWidget *parent)
    : QFrame(parent)
    , m_w(w)
    , m_flags(flags)
    , m_s(std::move(services))
{
    setObjectName(QStringLiteral("reviewCard"));
    // Ahead of the parts: they ask the state whether a cut, a proposal or a form is open for this
    // word.
    m_s.state->show(w);
    m_k = w.currentSenseIndex();
    const QList<SavedWord::SensePair> pairs = w.allSenses();
    m_sentence = pairs.at(m_k).sentence;
    m_meaning = pairs.at(m_k).meaning;
    // Index 0 is the entry's own sense; the further ones sit in `senses`, counted from 0 again.
    // With `m_k` = 2 the translations come from `senses->at(1)`, so an index above 0 needs
    // `senses` to be filled.
    if (m_k == 0) {
        m_verified = w.sentenceMeaning;
        m_automatic = w.sentenceAuto;
    } else {
        m_verified = w.senses->at(m_k - 1).sentenceMeaning;
        m_automatic = w.senses->at(m_k - 1).sentenceAuto;
    }

    const QColor border = MasteryLevel::color(w.mastery());
    // The selector names the type and the object so that the border stays on the card itself; a
    // rule without a selector would also frame the widgets inside it.
    setStyleSheet(QStringLiteral("ReviewCardView#reviewCard { border: 2px solid %1; border-radius: 14px;"
                                 " background: palette(base); }")
                      .arg(ReviewParts::rgba(border, 0.75)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(18, 18, 18, 18);
    column->setSpacing(10);
    const QDateTime now = Platform::get().clock->now();
    column->addWidget(new MasteryBar(w.mastery()));
    column->addWidget(new RhythmLine(w, now));
    column->addWidget(sentenceLine());
    // The wider passage is worth a line when it differs from the sentence. It stays out of a card
    // that is to be heard first, where it would give the answer in writing, and out of one whose
    // context is hidden.
    if (w.fullContext && *w.fullContext != m_sentence && !flags.listenFirst && flags.context) {
        QLabel *full = ReviewParts::wrapped(QStringLiteral("… ") + *w.fullContext, 13, ReviewParts::secondary(this),
                                            QFont::Normal, QStringLiteral("fullContext"));
        column->addWidget(full);
    }
    if (m_s.state->cutting())
        column->addWidget(cutPicker());
    // When the sentence is nothing but the word, the meaning further down already serves, and no
    // translation is requested.
    if (flags.sentence && m_sentence != w.word)
        column->addWidget(translationLine());
    column->addWidget(wordRow());
    if (flags.meaning && !m_meaning.isEmpty()) {
        const QString shown = ShownWord::meaning(
            w, CardTranslator::cardMeaning(w, m_k, m_meaning, CardTranslator::frenchChineseDictionary()));
        column->addWidget(ReviewParts::wrapped(shown, 14, ReviewParts::secondary(this), QFont::Normal,
                                               QStringLiteral("meaning")));
        // The sense under review is skipped by its index, not by its text, and senses without a
        // meaning drop out. With three senses and `m_k` = 1 the line joins those at 0 and 2; if
        // nothing remains there is no line.
        QStringList others;
        for (int i = 0; i < pairs.size(); ++i)
            if (i != m_k && !pairs.at(i).meaning.isEmpty())
                others << ShownWord::meaning(w, pairs.at(i).meaning);
        if (pairs.size() >= 2 && !others.isEmpty())
            column->addWidget(ReviewParts::wrapped(Loc::t(QStringLiteral("Autres sens")) + QStringLiteral(" : ")
                                                       + others.join(QStringLiteral(" · ")),
                                                   12, ReviewParts::secondary(this), QFont::Normal,
                                                   QStringLiteral("otherSenses")));
    }
    column->addWidget(actionRow());
    // `proposalBox` reads the proposal without looking whether there is one, so it depends on this
    // test.
    if (m_s.state->proposal())
        column->addWidget(proposalBox());
    if (m_s.state->editing())
        column->addWidget(correctionForm());
    column->addWidget(factsLine());
}

// A press let go outside the card is no click. Labels made by `ReviewParts` pass the mouse on, so
// a release over their text arrives here, while a push button keeps its own.
void ReviewCardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QFrame::mouseReleaseEvent(event);
}

// Stays silent when there are no neighbours or they offer no voice. The entry's language goes
// along for the sentence and the word alike.
void ReviewCardView::speak(const QString &text) const
{
    if (m_s.neighbours && m_s.neighbours->speak)
        m_s.neighbours->speak(text, m_w.lang);
}

// Takes one of four forms, and the first match wins: the listening prompt, the sentence with a
// gap, the notice of a hidden context, or the sentence itself. The speaker button stands beside
// all four, so the sentence can be heard again whatever is shown.
QWidget *ReviewCardView::sentenceLine()
{
    QHBoxLayout *row = leftRow(8);
    row->setAlignment(Qt::AlignTop);
    QWidget *element = nullptr;
    if (m_flags.listenFirst) {
        element = ReviewParts::wrapped(QStringLiteral("🎧 ")
                                           + Loc::t(QStringLiteral("Écoute, comprends, puis Espace pour voir la phrase")),
                                       18, ReviewParts::secondary(this), QFont::Normal, QStringLiteral("listenPrompt"));
        // The card is built again at each change, so speaking depends on a turn kept by the state;
        // without it the sentence would be read aloud after each rebuild.
        if (m_s.state->takeListenTurn())
            speak(m_sentence);
    } else if (m_flags.cloze) {
        // Each occurrence of the word becomes a run of wide underscores, as long as the word but
        // at least two: a word of one character gives two, one of five gives five. An empty word
        // is passed over, because `QString::replace` would then insert the run between all the
        // letters.
        QString text = m_sentence;
        if (!m_w.word.isEmpty())
            text.replace(m_w.word, QString(std::max<qsizetype>(m_w.word.size(), 2), QChar(0xFF3F)));
        element = ReviewParts::wrapped(text, 22, ReviewParts::text(this), QFont::Normal, QStringLiteral("cloze"));
    } else if (!m_flags.context && m_sentence != m_w.word) {
        // Reached only when the sentence says more than the word; a sentence equal to the word has
        // no context to hide and falls through to the plain view.
        element = ReviewParts::wrapped(QStringLiteral("· · ·   ") + Loc::t(QStringLiteral("contexte caché : clic sur la carte")),
                                       16, ReviewParts::secondary(this), QFont::Normal, QStringLiteral("hiddenContext"));
    } else {
        HoverTextView::Flags f;
        f.tapWords = true;
        f.hoverAlways = true;
        auto *view = new HoverTextView(f);
        view->setObjectName(QStringLiteral("sentence"));
        // `setPlain` receives the final size, so the zoom is applied here, whereas the
        // `ReviewParts` helpers multiply by it themselves.
        view->setPlain(m_sentence, 22 * ScreenZoom::scale(), ReviewParts::text(this));
        element = view;
    }
    row->addWidget(element, 1);
    QToolButton *listen = speakerButton(Loc::t(QStringLiteral("Écouter la phrase")), 18, QStringLiteral("listenSentence"));
    connect(listen, &QToolButton::clicked, this, [this] { speak(m_sentence); });
    row->addWidget(listen, 0, Qt::AlignTop);
    return boxed(row, QStringLiteral("sentenceLine"));
}

// A verified translation wins over everything. The stored automatic one comes next, unless the
// state already holds a meaning of its own, which then takes its place. With neither, the text is
// fetched.
QWidget *ReviewCardView::translationLine()
{
    CardState *state = m_s.state;
    QLabel *line = nullptr;
    if (m_verified) {
        line = ReviewParts::wrapped(QStringLiteral("✓ ") + *m_verified, 15, ReviewParts::secondary(this));
        line->setToolTip(Loc::t(QStringLiteral("Traduction vérifiée ou corrigée")));
    } else if (m_automatic && !state->meaning()) {
        line = ReviewParts::wrapped(*m_automatic, 15, ReviewParts::secondary(this));
        line->setToolTip(Loc::t(QStringLiteral("Traduite avec le sens choisi pour le mot")));
    } else {
        // This runs on each build, so `beginFetch` decides whether a request is due. The answer
        // may come after this card was replaced: the lambda therefore holds the state, the word's
        // id and the sense index, which say where the text belongs. The state has to outlive the
        // request.
        if (state->beginFetch() && m_s.translator) {
            const QUuid id = m_w.id;
            const int k = m_k;
            m_s.translator->autoTranslateSentence(m_w, k, m_meaning, [state, id, k](std::optional<QString> text) {
                state->deliverMeaning(id, k, text);
            });
        }
        // Read after the request, so that an answer delivered at once shows in this very build.
        // Until there is one, the line reads "…".
        line = ReviewParts::wrapped(state->meaning().value_or(QStringLiteral("…")), 15, ReviewParts::secondary(this));
    }
    line->setObjectName(QStringLiteral("translation"));
    return line;
}

// With the word hidden, the row still offers its speaker and, if the flags allow it, the reading.
QWidget *ReviewCardView::wordRow()
{
    QHBoxLayout *row = leftRow(10);
    if (m_flags.word) {
        auto *word = ReviewParts::link(m_w.word, 20, QStringLiteral("word"), true);
        word->setStyleSheet(QStringLiteral("QPushButton { color: #e8890c; border: none; background: transparent;"
                                           " text-align: left; padding: 0; }"));
        word->setToolTip(Loc::t(QStringLiteral("Ouvrir la fiche complète")));
        connect(word, &QPushButton::clicked, this, [this] {
            if (m_s.neighbours && m_s.neighbours->lookUp)
                m_s.neighbours->lookUp(m_w.word, m_sentence);
        });
        row->addWidget(word);
    }
    // The reading the words table and the export show: the kept pinyin or
    // kana, else a French or English word's IPA.
    if (const QString reading = m_flags.pinyin ? ShownWord::reading(m_w) : QString(); !reading.isEmpty())
        row->addWidget(ReviewParts::label(reading, 14, ReviewParts::secondary(this), QFont::DemiBold,
                                          QStringLiteral("pinyin")));
    QToolButton *listen = speakerButton(Loc::t(QStringLiteral("Écouter le mot")), 14, QStringLiteral("listenWord"));
    connect(listen, &QToolButton::clicked, this, [this] { speak(m_w.word); });
    row->addWidget(listen);
    row->addStretch(1);
    return boxed(row, QStringLiteral("wordRow"));
}

// While a check runs, the hourglass stands in place of its button, so a second one cannot be
// started from this row. Without a ready AI neither appears.
QWidget *ReviewCardView::actionRow()
{
    QHBoxLayout *row = leftRow(10);
    CardState *state = m_s.state;
    if (state->checking()) {
        row->addWidget(ReviewParts::label(QStringLiteral("⏳"), 12, ReviewParts::secondary(this), QFont::Normal,
                                          QStringLiteral("checking")));
    } else if (m_s.ai && m_s.ai->ready()) {
        QPushButton *check = ReviewParts::link(QStringLiteral("✨ ") + Loc::t(QStringLiteral("Revérifier le sens avec l'IA")),
                                               12, QStringLiteral("recheck"));
        const QString sentence = m_sentence;
        const SavedWord w = m_w;
        connect(check, &QPushButton::clicked, this, [state, w, sentence] { state->recheck(w, sentence); });
        row->addWidget(check);
    }
    QPushButton *edit = ReviewParts::link(QStringLiteral("✏️ ") + Loc::t(QStringLiteral("Modifier")), 12,
                                          QStringLiteral("edit"));
    const SavedWord w = m_w;
    connect(edit, &QPushButton::clicked, this, [state, w] { state->toggleEditing(w); });
    row->addWidget(edit);
    // Three tokens are the least worth cutting: "A B C" can be cut before B or before C. A
    // sentence judged long gets its own label in bold.
    if (m_sentence != m_w.word && SentenceCut::tokens(m_sentence, m_w.lang).size() >= 3) {
        const bool isLong = SentenceCut::isLong(m_sentence, m_w.lang);
        QPushButton *cut = ReviewParts::link(ReviewTexts::cutLabel(isLong), 12, QStringLiteral("cut"), isLong);
        cut->setToolTip(Loc::t(QStringLiteral("Phrase trop longue : la couper en deux cartes plus faciles")));
        connect(cut, &QPushButton::clicked, this, [state] { state->setCutting(!state->cutting()); });
        row->addWidget(cut);
    }
    row->addStretch(1);
    return boxed(row, QStringLiteral("actionRow"));
}

// Draws the tokens with a button between each two, so n tokens give n − 1 buttons: four tokens
// make `cutAt1` to `cutAt3`. The number is the index of the token that follows the cut.
QWidget *ReviewCardView::cutPicker()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("cutPicker"));
    box->setStyleSheet(QStringLiteral("QWidget#cutPicker { background: rgba(255,0,0,0.06); border-radius: 8px; }"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(6);
    column->addWidget(ReviewParts::wrapped(Loc::t(QStringLiteral("Clique entre deux mots pour couper (✂︎ = conseillé) :")),
                                           12, ReviewParts::secondary(this)));
    auto *tokensBox = new QWidget;
    auto *flow = new FlowBox(FlowBox::Kind::Flow, 2, 2, tokensBox);
    const QStringList tokens = SentenceCut::tokens(m_sentence, m_w.lang);
    for (int i = 0; i < tokens.size(); ++i) {
        if (i > 0) {
            const bool advised = SentenceCut::isAdvisedCut(tokens, i);
            auto *point = new QPushButton(advised ? QStringLiteral("✂︎") : QStringLiteral("·"));
            point->setObjectName(QStringLiteral("cutAt%1").arg(i));
            point->setFlat(true);
            point->setFocusPolicy(Qt::NoFocus);
            point->setCursor(Qt::PointingHandCursor);
            point->setToolTip(Loc::t(QStringLiteral("Couper ici")));
            point->setFont(ReviewParts::font(advised ? 18 : 16, QFont::Bold));
            point->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0 2px; color: %1; }")
                                     .arg(advised ? QStringLiteral("red") : ReviewParts::rgba(ReviewParts::secondary(this), 1)));
            // Worked out from the same token list that is drawn, so the slot needs no more than
            // this number.
            const int position = SentenceCut::cutPosition(tokens, i);
            connect(point, &QPushButton::clicked, this, [this, position] {
                // Copied first: the split changes the store, and from then on the slot reads
                // nothing from the card. The picker closes whether or not the split succeeded, but
                // `onCut` is told only of a cut that was made.
                WordStore *store = m_s.store;
                CardState *state = m_s.state;
                const auto onCut = m_s.onCut;
                const std::optional<WordStore::Cut> cut = store->splitSentence(m_w.id, m_k, m_sentence, position);
                state->setCutting(false);
                if (cut && onCut)
                    onCut(cut->previous, cut->addedId);
            });
            flow->addWidget(point);
        }
        flow->addWidget(ReviewParts::label(tokens.at(i), 20, ReviewParts::text(this)));
    }
    column->addWidget(tokensBox);
    QPushButton *cancel = ReviewParts::link(Loc::t(QStringLiteral("Annuler")), 12, QStringLiteral("cancelCut"));
    CardState *state = m_s.state;
    connect(cancel, &QPushButton::clicked, this, [state] { state->setCutting(false); });
    column->addWidget(cancel, 0, Qt::AlignLeft);
    return box;
}

// Needs a proposal to be present. Either of its two texts may be empty, and its line is then left
// out; the buttons below stay in both cases.
QWidget *ReviewCardView::proposalBox()
{
    const CardState::Proposal p = *m_s.state->proposal();
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("proposal"));
    box->setStyleSheet(QStringLiteral("QWidget#proposal { background: rgba(128,0,128,0.10); border-radius: 8px; }"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(4);
    if (!p.sentence.isEmpty())
        column->addWidget(ReviewParts::wrapped(QStringLiteral("✨ ") + p.sentence, 14, ReviewParts::text(this)));
    if (!p.word.isEmpty())
        column->addWidget(ReviewParts::wrapped(QStringLiteral("✨ ") + m_w.word + QStringLiteral(" : ") + p.word, 14,
                                               ReviewParts::text(this)));
    QHBoxLayout *row = leftRow(8);
    row->addWidget(ReviewParts::label(QStringLiteral("✓ ") + Loc::t(QStringLiteral("Gardée")), 12, QColor(Qt::darkGreen),
                                      QFont::DemiBold));
    CardState *state = m_s.state;
    QPushButton *back = ReviewParts::button(QStringLiteral("↩︎ ") + Loc::t(QStringLiteral("Annuler")), 12,
                                            QStringLiteral("takeBack"));
    connect(back, &QPushButton::clicked, this, [state] { state->takeBack(); });
    QPushButton *ok = ReviewParts::button(Loc::t(QStringLiteral("OK")), 12, QStringLiteral("acceptCheck"), true);
    connect(ok, &QPushButton::clicked, this, [state] { state->accept(); });
    row->addWidget(back);
    row->addWidget(ok);
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

// The fields start from the form kept in the state, and each edit is written back to it. A rebuild
// in the middle of typing therefore fills the new fields with what was typed so far.
QWidget *ReviewCardView::correctionForm()
{
    CardState *state = m_s.state;
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("correction"));
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *sentence = new QLineEdit(state->form().sentence);
    sentence->setObjectName(QStringLiteral("editSentence"));
    sentence->setPlaceholderText(Loc::t(QStringLiteral("Traduction de la phrase")));
    auto *word = new QLineEdit(state->form().word);
    word->setObjectName(QStringLiteral("editWord"));
    word->setPlaceholderText(Loc::t(QStringLiteral("Sens du mot")));
    // Both texts go together, the sentence before the word, since the form is replaced as a whole.
    // `textEdited` reports what the user types and not a text set by code.
    auto update = [state, sentence, word] { state->editForm({sentence->text(), word->text()}); };
    connect(sentence, &QLineEdit::textEdited, box, update);
    connect(word, &QLineEdit::textEdited, box, update);
    column->addWidget(sentence);
    column->addWidget(word);
    QHBoxLayout *row = leftRow(8);
    QPushButton *save = ReviewParts::button(Loc::t(QStringLiteral("Enregistrer")), 12, QStringLiteral("saveCorrection"), true);
    const SavedWord w = m_w;
    // Reads the fields at the moment of the click. They share a box with the button, so the
    // pointers hold for as long as it can be clicked.
    connect(save, &QPushButton::clicked, this,
            [state, w, sentence, word] { state->saveForm(w, sentence->text(), word->text()); });
    QPushButton *cancel = ReviewParts::button(Loc::t(QStringLiteral("Annuler")), 12, QStringLiteral("cancelCorrection"));
    connect(cancel, &QPushButton::clicked, this, [state] { state->closeForm(); });
    row->addWidget(save);
    row->addWidget(cancel);
    row->addStretch(1);
    column->addLayout(row);
    return box;
}

// A theme is named only if the entry has one and there are neighbours to label it. Empty facts are
// left out so that they leave no gap in the row.
QWidget *ReviewCardView::factsLine()
{
    const QString theme = m_w.theme && m_s.neighbours ? m_s.neighbours->labelOfTheme(*m_w.theme) : QString();
    const ReviewTexts::Facts f = ReviewTexts::facts(m_w, theme);
    QHBoxLayout *row = leftRow(6);
    const QColor secondary = ReviewParts::secondary(this);
    row->addWidget(ReviewParts::label(f.mastery, 11, secondary, QFont::DemiBold));
    if (!f.confidence.isEmpty())
        row->addWidget(ReviewParts::label(f.confidence, 11, secondary));
    QLabel *kind = ReviewParts::label(f.kind, 11, ReviewParts::text(this), QFont::Normal, QStringLiteral("kind"));
    // Appended, since `ReviewParts::label` has already put the text colour in the sheet and a
    // plain replacement would lose it. The fill takes the secondary colour's 0.6 opacity times
    // 0.25, which is 0.15.
    kind->setStyleSheet(kind->styleSheet() + QStringLiteral("QLabel { padding: 2px 6px; border-radius: 8px; background: %1; }")
                            .arg(ReviewParts::rgba(secondary, 0.25)));
    row->addWidget(kind);
    row->addWidget(ReviewParts::label(f.added, 11, secondary));
    if (!f.theme.isEmpty())
        row->addWidget(ReviewParts::label(f.theme, 11, secondary));
    if (!f.reviews.isEmpty())
        row->addWidget(ReviewParts::label(f.reviews, 11, secondary));
    row->addStretch(1);
    return boxed(row, QStringLiteral("factsLine"));
}
