/*
 * Builds the word bubble as one column of widgets from a fixed input and a shared
 * TranslationModel. The constructor ties six change signals of the model to a full redraw, which
 * empties the root layout and lays the rows again from top to bottom. Links and buttons don't
 * alter the widgets themselves: they call the model, and its signals bring control back to the
 * redraw, where the form of the main definition is chosen again. What must outlast a redraw
 * therefore belongs in the input or the model, not in a child widget. Sizes are multiplied by the
 * screen zoom, read again on each pass.
 */
#include "definitionview.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubbleslots.h"
#include "candidatesline.h"
#include "copybutton.h"
#include "definitionforms.h"
#include "deftransnote.h"
#include "elidedlabel.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "itemlabel.h"
#include "langswitchbutton.h"
#include "listenshortcut.h"
#include "loc.h"
#include "screenzoom.h"
#include "sensechoice.h"
#include "starbutton.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

using DefinitionForms::Form;

// Takes over the input and the speak callback and shares the model. The root layout exists before
// the body runs, so the first redraw at the end can fill it; later ones come from the signals.
DefinitionView::DefinitionView(Input input, std::shared_ptr<TranslationModel> model, std::function<void()> speak,
                               QWidget *parent)
    : QWidget(parent), m_in(std::move(input)), m_model(std::move(model)), m_speak(std::move(speak)),
      m_root(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("definitionView"));
    const auto redraw = [this] { rebuild(); };
    // The parameter `model` has been moved from by now and is null, so the pointer must come from
    // the member.
    TranslationModel *m = m_model.get();
    // With `this` as the context object, each connection ends when the view is destroyed, although
    // the model may live on in other hands.
    connect(m, &TranslationModel::itemsChanged, this, redraw);
    connect(m, &TranslationModel::showAllChanged, this, redraw);
    connect(m, &TranslationModel::showOriginalDefChanged, this, redraw);
    connect(m, &TranslationModel::directChanged, this, redraw);
    connect(m, &TranslationModel::defTransChanged, this, redraw);
    connect(m, &TranslationModel::wikiChanged, this, redraw);
    // Nothing has been drawn yet and no signal need arrive, so the first content is laid here.
    rebuild();
}

// The order of the additions is the order on screen. The old rows have to go first, or each signal
// would append a second copy below them.
void DefinitionView::rebuild()
{
    BubbleParts::clear(m_root);
    const double s = ScreenZoom::scale();
    // Spacing is rounded while the margins below are cut down: at scale 1.1 the spacing 8.8
    // becomes 9, and the side margins 17.6 become 17.
    m_root->setSpacing(int(std::lround(8 * s)));
    m_root->setContentsMargins(int(16 * s), int(6 * s), int(16 * s), int(16 * s));
    // The width is fixed, so only the height varies with the content. With a scale of 1.25 and a
    // width scale of 1 it is 540 × 1.25 = 675.
    setFixedWidth(int(std::lround(kWidth * s * ScreenZoom::widthScale())));
    const BubbleColors colors = BubbleColors::current();

    if (m_model->canGoBack) {
        auto *back = new QToolButton;
        back->setObjectName(QStringLiteral("back"));
        back->setAutoRaise(true);
        back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        back->setText(Loc::t(QStringLiteral("Retour")));
        back->setFont(BubbleParts::font(13 * s));
        BubbleParts::setSymbol(back, BubbleIcons::Symbol::ChevronLeft, 13 * s, AccentInk::color());
        // The button's closure holds the model weakly, so it doesn't prolong the model's life. The
        // locked pointer keeps the model alive until goBack returns.
        connect(back, &QToolButton::clicked, this, [m = std::weak_ptr<TranslationModel>(m_model)] {
            if (const auto model = m.lock())
                model->goBack();
        });
        m_root->addWidget(back, 0, Qt::AlignLeft);
    }
    addHeaderRow();
    // The pronunciation line comes from the word-information services.
    m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::PronunciationLine, slotContext()));
    // With an empty header no label is added, which also spares the column a gap.
    if (!m_in.header.isEmpty()) {
        // At most two lines, the second cut with "…".
        auto *h = new ElidedLabel(m_in.header, 2);
        h->setObjectName(QStringLiteral("headerLine"));
        h->setFont(BubbleParts::font(13 * s, QFont::Normal, true));
        QPalette p = h->palette();
        p.setColor(QPalette::WindowText, colors.secondaryLabel);
        h->setPalette(p);
        m_root->addWidget(h);
    }
    addItems();
    m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::UnitBox, slotContext()));
    addMainContent();
    // The user's own definition stands out where the dictionaries have none.
    {
        BubbleSlots::Context here{m_model, m_in.word, m_in.lang};
        // True only when all three sources are absent; a single essential line, a rendered entry
        // or a parsed definition is enough to make it false.
        here.noDefinition = m_in.essentials.isEmpty() && !m_in.rich && !m_in.def.has_value();
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::OwnDefinition, here));
        // The sentence the word was kept with, when it is not the one on screen.
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::SavedSentence, here));
    }
    m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::Picture, slotContext()));
    {
        // The tool tabs get their context through a Scope object instead of an argument. All
        // fields must be set before the move into it, and the call to make stays within the block,
        // while that object lives.
        BubbleSlots::Context context;
        context.model = m_model;
        context.word = m_in.word;
        context.lang = m_in.lang;
        context.written = m_in.written;
        context.at = m_in.at;
        context.conj = m_in.conj;
        context.grammar = m_in.grammar;
        // The header comes first, then the essentials, one per line. An empty header still counts
        // as a line: with essentials "a" and "b" the result is "\na\nb".
        context.gloss = (QStringList{m_in.header} + m_in.essentials).join(QLatin1Char('\n'));
        context.picShown = BubbleSlots::isFilled(BubbleSlots::Slot::Picture);
        const BubbleSlots::Scope scope(std::move(context));
        m_root->addWidget(BubbleSlots::make(BubbleSlots::Slot::ToolTabs));
    }
    // An expanding spacer closes the column, so that spare height can gather below the rows
    // instead of between them.
    m_root->addStretch(0);
}

// Gathers what most slots receive. Fields not set here keep the defaults of Context, and a null
// model or absent definition needs no special care by the caller.
BubbleSlots::Context DefinitionView::slotContext() const
{
    BubbleSlots::Context c;
    c.model = m_model;
    c.word = m_in.word;
    c.written = m_in.written;
    c.at = m_in.at;
    c.lang = m_in.lang;
    // The rendered entry wins over the parsed one, and with neither the text stays as Context made
    // it. A parsed header "n." with senses "a" and "b" gives "n.\na\nb".
    if (m_in.rich)
        c.text = m_in.rich->toPlainText();
    else if (m_in.def)
        c.text = m_in.def->header + u'\n' + m_in.def->senses.join(u'\n');
    return c;
}

// Lays the headword, the language chip and the badges at the left and gives the rest of the row to
// the action buttons. The place button and the encyclopedia badge are added only when the model
// has something for them.
void DefinitionView::addHeaderRow()
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    QHBoxLayout *row = BubbleParts::row(8);
    QLabel *word = BubbleParts::label(m_in.word, BubbleParts::font(28 * s, QFont::DemiBold), colors.label,
                                      QStringLiteral("headword"));
    // The fixed policy holds the word at its size hint, so a crowded row takes room from the
    // actions and not from the headword.
    word->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(word);
    QLabel *chip = BubbleParts::label(Loc::t(DefinitionForms::languageLabelKey(m_in.lang)),
                                      BubbleParts::font(11 * s, QFont::Medium), colors.label,
                                      QStringLiteral("languageChip"));
    const QColor fill = BubbleParts::faded(colors.secondaryLabel, 0.18);
    // Each arg call fills the lowest marker still left, so the calls must keep the order %1 to %5.
    // Only the radius follows the zoom; the padding is the same at every scale.
    chip->setStyleSheet(QStringLiteral("QLabel { background: rgba(%1,%2,%3,%4); border-radius: %5px;"
                                       " padding: 2px 6px; }")
                            .arg(fill.red())
                            .arg(fill.green())
                            .arg(fill.blue())
                            .arg(fill.alphaF())
                            .arg(int(8 * s)));
    chip->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    row->addWidget(chip);
    row->addWidget(BubbleSlots::make(BubbleSlots::Slot::NatureBadge, slotContext()));
    if (m_model->place)
        row->addWidget(BubbleSlots::make(BubbleSlots::Slot::PlaceButton, slotContext()));
    if (m_model->wiki())
        row->addWidget(BubbleSlots::make(BubbleSlots::Slot::EncyclopediaBadge, slotContext()));
    row->addWidget(new LangSwitchButton(m_model));
    row->addSpacing(6);

    auto *actions = new QWidget;
    actions->setObjectName(QStringLiteral("actions"));
    // Passing `actions` as the parent installs the box as its layout, so the buttons added below
    // become children of `actions`.
    auto *flow = new FlowBox(FlowBox::Kind::Trailing, 8, 8, actions);
    if (m_model->saved()) {
        QWidget *dot = BubbleSlots::make(BubbleSlots::Slot::MasteryDot);
        dot->setProperty("headword", m_in.word); // the kept word whose review status it shows
        flow->addWidget(dot);
    }
    flow->addWidget(BubbleSlots::make(BubbleSlots::Slot::CaptureButton));
    flow->addWidget(new CopyButton(m_in.word, 14 * s));
    QToolButton *listen = BubbleParts::symbolButton(BubbleIcons::Symbol::Speaker, 17 * s, colors.label,
                                                    ListenShortcut::headerTooltip(), QStringLiteral("listen"));
    connect(listen, &QToolButton::clicked, this, [this] {
        // The callback may be empty, and calling an empty std::function throws.
        if (m_speak)
            m_speak();
    });
    flow->addWidget(listen);
    flow->addWidget(new StarButton(m_model));
    // The actions take all the width left over, together with the stretch of 1 below. The
    // height-for-width flag declares that their height depends on the width they are given.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    actions->setSizePolicy(policy);
    row->addWidget(actions, 1, Qt::AlignVCenter);
    m_root->addLayout(row);
}

// Works in two passes, since the label column can't be set before every label has been measured.
// Without items nothing is added, not even the divider.
void DefinitionView::addItems()
{
    if (m_model->items().isEmpty())
        return;
    const double s = ScreenZoom::scale();
    QVBoxLayout *items = BubbleParts::column(int(std::lround(4 * s)));
    // One column for the labels, as wide as the widest: "ФРАНЦУЗСКИЙ" is
    // wider than the 70 points that hold "ANGLAIS".
    const QList<TranslationModel::Item> shown = m_model->items();
    QList<ItemLabel *> labels;
    // The column starts at 70 scaled points and only grows: at scale 1, labels 48 and 92 wide give
    // 92, while 48 and 60 leave it at 70.
    int column = int(std::lround(70 * s));
    for (const TranslationModel::Item &item : shown) {
        labels << new ItemLabel(item.label, s);
        column = std::max(column, labels.constLast()->sizeHint().width());
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const TranslationModel::Item &item = shown.at(i);
        QHBoxLayout *line = BubbleParts::row(8);
        ItemLabel *label = labels.at(i);
        label->setFixedWidth(column);
        // Label and candidates are both laid from the top of the line, so this top margin is what
        // brings the label's text to the baseline of the 17-point words beside it.
        label->setContentsMargins(0, BubbleParts::baselineGap(BubbleParts::font(17 * s, QFont::DemiBold), label->font()),
                                  0, 0);
        line->addWidget(label, 0, Qt::AlignTop);
        // The callback holds the model weakly and does nothing once the model is gone; otherwise
        // it saves the chosen text under its language.
        line->addWidget(new CandidatesLine(item, 17 * s, m_model,
                                           [m = std::weak_ptr<TranslationModel>(m_model)](const QString &t,
                                                                                          const QString &lang) {
                                               if (const auto model = m.lock())
                                                   SenseChoice::saveSense(*model, t, lang);
                                           }),
                        1);
        items->addLayout(line);
    }
    // The labels and lines were made without a parent widget; joining the root layout gives them
    // this view as their parent.
    m_root->addLayout(items);
    m_root->addWidget(BubbleParts::divider());
}

// Makes one numbered line of a definition. The widget returned has no parent, so the caller must
// put it in a layout.
QWidget *DefinitionView::numberedRow(int number, const QString &text, double textSize)
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    auto *w = new QWidget;
    w->setObjectName(QStringLiteral("numberedRow"));
    QHBoxLayout *h = BubbleParts::row(6);
    w->setLayout(h);
    QLabel *n = BubbleParts::label(QString::number(number) + QLatin1Char('.'), BubbleParts::font(14 * s, QFont::Bold),
                                   colors.secondaryLabel, QStringLiteral("number"));
    // A fixed number column with right alignment makes "9." and "10." end at the same edge and the
    // texts beside them start at the same one.
    n->setFixedWidth(int(std::lround(22 * s)));
    n->setAlignment(Qt::AlignRight | Qt::AlignTop);
    h->addWidget(n, 0, Qt::AlignTop);
    auto *t = new HoverTextView;
    t->setPlain(text, textSize, colors.label);
    h->addWidget(t, 1);
    return w;
}

// Writes the flag first and asks for the resize afterwards, because the new form may be taller or
// shorter than the old one.
void DefinitionView::setShowOriginal(bool on)
{
    m_model->setShowOriginalDef(on);
    BubbleParts::resizeLater(m_model);
}

// Follows the same order as setShowOriginal: the flag, then the resize.
void DefinitionView::setShowAll(bool on)
{
    m_model->setShowAll(on);
    BubbleParts::resizeLater(m_model);
}

// Asks DefinitionForms for one form and builds it in a box of its own, which carries the form's
// number as a property. No link swaps the content here: a click sets a flag on the model, and the
// next redraw chooses anew.
void DefinitionView::addMainContent()
{
    const double s = ScreenZoom::scale();
    const BubbleColors colors = BubbleColors::current();
    // The choice sees only whether a rendered entry and a parsed definition exist, not their
    // content.
    const DefinitionForms::Content content{m_in.essentials, m_in.rich != nullptr, m_in.def.has_value()};
    const Form form = DefinitionForms::choose(content, *m_model);
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("mainContent"));
    box->setProperty("form", int(form));
    QVBoxLayout *v = BubbleParts::column(int(std::lround(5 * s)));
    box->setLayout(v);
    // Captures by reference, which holds because the lambda is used only within this function,
    // after `v` is set.
    const auto addRows = [&](const QList<DefinitionForms::Row> &rows, double size) {
        for (const DefinitionForms::Row &r : rows)
            v->addWidget(numberedRow(r.number, r.text, size));
    };
    switch (form) {
    // These rows come from the model and not from the input. The source line and its link appear
    // only when the content has an original to turn to.
    case Form::Direct: {
        addRows(DefinitionForms::directRows(*m_model), 15 * s);
        if (DefinitionForms::showsOriginalLink(content)) {
            QHBoxLayout *source = BubbleParts::row(6);
            source->addWidget(BubbleParts::emoji(QStringLiteral("📖"), BubbleParts::font(11 * s), colors.secondaryLabel));
            source->addWidget(BubbleParts::label(m_model->directSource, BubbleParts::font(11 * s),
                                                 colors.secondaryLabel, QStringLiteral("directSource")));
            QPushButton *original = BubbleParts::linkButton(Loc::t(QStringLiteral("Voir l'original")), 11 * s,
                                                            QStringLiteral("showOriginal"));
            connect(original, &QPushButton::clicked, this, [this] { setShowOriginal(true); });
            source->addWidget(original);
            source->addStretch(1);
            v->addLayout(source);
        }
        break;
    }
    case Form::Short: {
        addRows(DefinitionForms::shortRows(*m_model, m_in.essentials), 15 * s);
        v->addWidget(new DefTransNote(m_model));
        // The way back is offered only when the model has direct rows to go back to; it undoes
        // what the "showOriginal" link sets.
        if (!m_model->direct().isEmpty()) {
            QPushButton *back = BubbleParts::linkButton(QStringLiteral("📖 ") + m_model->directSource, 11 * s,
                                                        QStringLiteral("showDirect"));
            connect(back, &QPushButton::clicked, this, [this] { setShowOriginal(false); });
            v->addWidget(back);
        }
        QPushButton *all = BubbleParts::linkButton(Loc::t(QStringLiteral("Voir toute la définition")), 13 * s,
                                                   QStringLiteral("showAll"));
        connect(all, &QPushButton::clicked, this, [this] { setShowAll(true); });
        v->addWidget(all);
        break;
    }
    case Form::Rich: {
        // The text and its link stand in the view's own column.
        v->setSpacing(int(std::lround(8 * s)));
        auto *text = new HoverTextView;
        // The dereference relies on Form::Rich being chosen only when the content reported a
        // rendered entry.
        text->setRich(*m_in.rich);
        v->addWidget(text);
        if (DefinitionForms::showsShortVersionLink(content)) {
            QPushButton *shorter = BubbleParts::linkButton(Loc::t(QStringLiteral("Version courte")), 13 * s,
                                                           QStringLiteral("showShort"));
            connect(shorter, &QPushButton::clicked, this, [this] { setShowAll(false); });
            v->addWidget(shorter);
        }
        break;
    }
    case Form::Senses: {
        v->setSpacing(int(std::lround(6 * s)));
        // Likewise, the parsed definition must be present for this form, since it is read without
        // a check.
        addRows(DefinitionForms::numbered(m_in.def->senses), 14 * s);
        if (DefinitionForms::showsShortVersionLink(content)) {
            QPushButton *shorter = BubbleParts::linkButton(Loc::t(QStringLiteral("Version courte")), 13 * s,
                                                           QStringLiteral("showShort"));
            connect(shorter, &QPushButton::clicked, this, [this] { setShowAll(false); });
            v->addWidget(shorter);
        }
        break;
    }
    // The box is never left blank: a short message stands where the definition would be.
    case Form::Nothing:
        v->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Pas de définition dans le dictionnaire choisi.")),
                                        BubbleParts::font(13 * s), colors.secondaryLabel, QStringLiteral("noDefinition")));
        break;
    }
    m_root->addWidget(box);
}
