/*
 * Builds the column of widgets that shows Chinese words, either as one looked-up word with its
 * translations and tools or as a list under the selected text. The constructor stores its inputs
 * and draws once; after that, a change signal from the model makes rebuild empty the column and
 * fill it again from the stored inputs and the model's present state. Nothing is updated in place,
 * so the order of the steps in rebuild is the order on screen. The buttons hold the model weakly,
 * while the view itself owns a share of it.
 */
#include "lookupview.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubbleslots.h"
#include "candidatesline.h"
#include "elidedlabel.h"
#include "itemlabel.h"
#include "loc.h"
#include "screenzoom.h"
#include "sensechoice.h"
#include "wordrow.h"
#include "wordrowlogic.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

// A null `model` is replaced by a fresh one, so m_model can be used without a test both here and
// in rebuild. The word list has a model too, though its rows are not given it.
LookupView::LookupView(const QString &text, const Words &words, const Words &parts,
                       const std::optional<QString> &message, bool compact, std::shared_ptr<TranslationModel> model,
                       const QStringList &grammar, const QList<RootInfo> &roots, Speak speak, QWidget *parent)
    : QWidget(parent), m_text(text), m_words(words), m_parts(parts), m_message(message), m_compact(compact),
      m_grammar(grammar), m_roots(roots),
      m_model(model ? std::move(model) : TranslationModel::create()), m_speak(std::move(speak)),
      m_root(new QVBoxLayout(this))
{
    setObjectName(compact ? QStringLiteral("lookupView") : QStringLiteral("wordList"));
    // Any of these changes redraws the whole view, as the lines, rows and slots are all made in
    // rebuild. With `this` as the receiver, the connections end with the view even if the model
    // lives on.
    const auto redraw = [this] { rebuild(); };
    TranslationModel *m = m_model.get();
    connect(m, &TranslationModel::itemsChanged, this, redraw);
    connect(m, &TranslationModel::defTransChanged, this, redraw);
    connect(m, &TranslationModel::showOriginalDefChanged, this, redraw);
    connect(m, &TranslationModel::savedChanged, this, redraw);
    connect(m, &TranslationModel::wikiChanged, this, redraw);
    rebuild();
}

void LookupView::rebuild()
{
    // The old widgets and lines must go first, or each redraw would add a second copy below them.
    BubbleParts::clear(m_root);
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    // The margin follows the zoom but not below 13: a scale of 1 gives 14, and 0.8 gives 11.2,
    // raised to 13.
    const int side = int(std::lround(std::max(13.0, 14 * s)));
    m_root->setSpacing(6);
    m_root->setContentsMargins(side, int(5 * s), side, int(14 * s));
    // Set on each rebuild, so a changed zoom takes effect at the next redraw. With both scales at
    // 1 the width is the constant itself, 460 or 500.
    setFixedWidth(int(std::lround((m_compact ? kCompactWidth : kListWidth) * s * ScreenZoom::widthScale())));
    // One choice for all rows, words and parts alike: the list passes null here.
    const std::shared_ptr<TranslationModel> rowModel = m_compact ? m_model : nullptr;

    // This slot comes above everything else and reads the looked-up text, while the slots at the
    // end read the first word found.
    if (m_compact && !m_text.isEmpty()) {
        // The work's terms read the sentence of the lookup and the word.
        BubbleSlots::Context terms;
        terms.model = m_model;
        terms.word = m_text;
        terms.lang = QStringLiteral("zh");
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::WorkTerms, terms));
    }
    if (!m_compact) {
        QHBoxLayout *header = BubbleParts::row(6);
        // One line: what the bubble's width cannot hold ends in "…".
        auto *text = new ElidedLabel(WordRowLogic::listHeader(m_text));
        text->setObjectName(QStringLiteral("listHeader"));
        text->setFont(BubbleParts::font(13 * s));
        QPalette p = text->palette();
        p.setColor(QPalette::WindowText, colors.secondaryLabel);
        text->setPalette(p);
        header->addWidget(text);
        header->addStretch(1);
        // With no words found, the header stays but offers nothing to read.
        if (!m_words.isEmpty()) {
            auto *readAll = new QToolButton;
            readAll->setObjectName(QStringLiteral("readAll"));
            readAll->setAutoRaise(true);
            readAll->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            readAll->setText(Loc::t(QStringLiteral("Tout lire")));
            readAll->setFont(BubbleParts::font(12 * s));
            BubbleParts::setSymbol(readAll, BubbleIcons::Symbol::Play, 12 * s, colors.label);
            // Reads the selected text as a whole, not the words one by one. The speech function
            // may be empty, hence the test at the click.
            connect(readAll, &QToolButton::clicked, this, [this] {
                if (m_speak)
                    m_speak(m_text);
            });
            header->addWidget(readAll);
        }
        m_root->addLayout(header);
        m_root->addWidget(BubbleParts::divider());
    }
    if (m_compact && m_model->canGoBack) {
        auto *back = new QToolButton;
        back->setObjectName(QStringLiteral("back"));
        back->setAutoRaise(true);
        back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        back->setText(Loc::t(QStringLiteral("Retour")));
        back->setFont(BubbleParts::font(13 * s));
        BubbleParts::setSymbol(back, BubbleIcons::Symbol::ChevronLeft, 13 * s, AccentInk::color());
        // The handler holds no share of the model, so a button never prolongs its life.
        connect(back, &QToolButton::clicked, this, [m = std::weak_ptr<TranslationModel>(m_model)] {
            if (const auto model = m.lock())
                model->goBack();
        });
        m_root->addWidget(back, 0, Qt::AlignLeft);
    }
    // The message does not replace the words: whatever was found still follows it.
    if (m_message) {
        QLabel *message = BubbleParts::label(*m_message, BubbleParts::font(14 * s), colors.secondaryLabel,
                                             QStringLiteral("message"));
        message->setContentsMargins(0, 8, 0, 8);
        message->setWordWrap(true);
        m_root->addWidget(message);
    }
    for (int i = 0; i < m_words.size(); ++i) {
        m_root->addWidget(new WordRow(m_words.at(i).first, m_words.at(i).second, false, rowModel, m_speak));
        // The model's translation lines go under the first row alone. They are read anew on each
        // rebuild, which is why itemsChanged leads here.
        if (i == 0 && m_compact) {
            for (const TranslationModel::Item &item : m_model->items()) {
                QHBoxLayout *line = BubbleParts::row(8);
                auto *label = new ItemLabel(item.label, s);
                // Both widgets are aligned at the top, so the smaller label is pushed down until
                // its baseline meets that of the 16-point candidates.
                label->setContentsMargins(
                    0, BubbleParts::baselineGap(BubbleParts::font(16 * s, QFont::DemiBold), label->font()), 0, 0);
                line->addWidget(label, 0, Qt::AlignTop);
                // The stretch of 1 gives the candidates all the width that the label leaves.
                line->addWidget(
                    new CandidatesLine(item, 16 * s, m_model,
                                       [m = std::weak_ptr<TranslationModel>(m_model)](const QString &t,
                                                                                      const QString &lang) {
                                           if (const auto model = m.lock())
                                               SenseChoice::saveSense(*model, t, lang);
                                       }),
                    1);
                m_root->addLayout(line);
            }
        }
        // Dividers go between words and not after the last: three words get two.
        if (i + 1 < m_words.size())
            m_root->addWidget(BubbleParts::divider());
    }
    // The parts have one divider above them and none in between; without parts, neither the
    // divider nor the rows appear.
    if (!m_parts.isEmpty()) {
        m_root->addWidget(BubbleParts::divider());
        for (const auto &part : m_parts)
            m_root->addWidget(new WordRow(part.first, part.second, true, rowModel, m_speak));
    }
    // The slots below read the first word, so the test for an empty list also guards each call of
    // first().
    if (m_compact && !m_words.isEmpty()) {
        // The sentence the word was kept with, when it is not the one on screen.
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::SavedSentence,
                                            BubbleSlots::Context{m_model, m_words.first().first, QStringLiteral("zh")}));
        // The lookup's grammar and roots go in together with the entries of the first word, not
        // those of the other rows.
        BubbleSlots::Context context;
        context.model = m_model;
        context.word = m_words.first().first;
        context.lang = QStringLiteral("zh");
        context.grammar = m_grammar;
        context.entries = m_words.first().second;
        context.roots = m_roots;
        // Asks whether the picture slot is filled at all, before the picture itself is made.
        context.picShown = BubbleSlots::isFilled(BubbleSlots::Slot::Picture);
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::Picture, context));
        // The context is moved into the scope, so it must not be used after this line; the picture
        // above has to be made first. The tool tabs get no context argument and are built while
        // the scope is alive, so the two lines must stay in this order and in the same block.
        const BubbleSlots::Scope scope(std::move(context));
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::ToolTabs));
    }
}
