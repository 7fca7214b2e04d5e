/*
 * Builds the widgets of a tab from the model and the tab input: the conjugation grid, the
 * examples, the grammar answer, the origin cards, the concept text, and the one-line summary of
 * the roots. Grammar, origin and concept share aiPart, which picks answer, spinner or ask button
 * and lets the caller lay the answer out. Clicks go back to the model or to a ToolTabs action.
 * Their handlers hold copies or weak pointers, since the ToolTabs reference passed in need not
 * outlive the build.
 */
#include "toolpanels.h"
#include "tooltabwork.h"

#include <algorithm>

#include "answerretrybar.h"
#include "answersort.h"
#include "bilingual.h"
#include "bubblecolors.h"
#include "bubbleparts.h"
#include "cedict.h"
#include "englishconjugator.h"
#include "conceptwords.h"
#include "expressionline.h"
#include "flowbox.h"
#include "hovertextview.h"
#include "keptwords.h"
#include "loc.h"
#include "mapsbutton.h"
#include "mapslink.h"
#include "markdownish.h"
#include "minispeaker.h"
#include "screenzoom.h"
#include "sentencereply.h"
#include "tapword.h"
#include "wikiimage.h"
#include "wordtasks.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

using ToolPanels::secondary;

namespace {

double scale()
{
    return ScreenZoom::scale();
}

HoverTextView *plainText(const QString &text, double size, const QColor &color, QFont::Weight weight = QFont::Normal,
                         const QString &highlight = {}, HoverTextView::Flags flags = {})
{
    auto *v = new HoverTextView(flags);
    v->setPlain(text, size, color, weight, highlight);
    return v;
}

// An AI answer with its light markdown; its words can be looked up and kept.
HoverTextView *answerText(const QString &text, double size, bool semibold, const QString &name = {})
{
    HoverTextView::Flags flags;
    flags.structureSelect = true;
    flags.tapWords = true;
    auto *v = new HoverTextView(flags);
    v->setObjectName(name);
    v->setRich(*Markdownish::attributed(text, size, semibold, false));
    return v;
}

QWidget *spinner()
{
    auto *bar = new QProgressBar;
    bar->setObjectName(QStringLiteral("spinner"));
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedSize(int(40 * scale()), int(6 * scale()));
    return bar;
}

// A failed request: the service's own warning, the AI paused for now, or
// the plain text published when no answer came at all (a model that errs or
// never answers).
bool failed(const std::optional<QString> &answer)
{
    // No answer yet is not a failure. The last test compares whole texts after translation, so the
    // model has to publish that sentence in the same translated form for a dead request to be
    // recognised.
    return answer
           && (answer->startsWith(QStringLiteral("⚠️")) || answer->startsWith(QStringLiteral("⏸"))
               || *answer == Loc::t(QStringLiteral("L'IA n'a pas pu répondre.")));
}

QString badge(const QString &code)
{
    static const QHash<QString, QString> badges = {
        {QStringLiteral("fr"), QStringLiteral("FR")},      {QStringLiteral("en"), QStringLiteral("EN")},
        {QStringLiteral("th"), QStringLiteral("ไทย")},     {QStringLiteral("zh-Hans"), QStringLiteral("简")},
        {QStringLiteral("zh-Hant"), QStringLiteral("繁")}, {QStringLiteral("ja"), QStringLiteral("日")},
        {QStringLiteral("ru"), QStringLiteral("RU")},      {QStringLiteral("pl"), QStringLiteral("PL")},
    };
    return badges.value(code, code);
}

// Puts the sentence with its speaker on top and, under it, one line for each target language other
// than its own. Translations are read from the model at build time, so one that arrives later
// needs the panel built again.
QWidget *exampleItem(const ToolTabs &tabs, const ExampleRow &row)
{
    const double s = scale();
    const BubbleColors colors = BubbleColors::current();
    const TranslationModel &m = *tabs.input().model;
    auto *item = new QWidget;
    item->setObjectName(QStringLiteral("exampleItem"));
    QVBoxLayout *col = BubbleParts::column(1);
    col->setContentsMargins(0, 0, 0, 0);
    item->setLayout(col);
    QHBoxLayout *line = BubbleParts::row(4);
    HoverTextView *sentence = plainText(row.sentence, 16 * s, colors.label, QFont::Normal, tabs.input().highlight);
    sentence->setObjectName(QStringLiteral("exampleSentence"));
    line->addWidget(sentence, 1);
    line->addWidget(new MiniSpeaker(row.sentence, row.lang), 0, Qt::AlignTop);
    col->addLayout(line);
    for (const QString &code : m.exTargets) {
        // A Chinese row is tagged "zh" while its targets can be "zh-Hans" or "zh-Hant", so the
        // prefix test skips both scripts; a "fr" row skips just "fr".
        if (row.lang == u"zh" ? code.startsWith(QLatin1String("zh")) : code == row.lang)
            continue;
        // A translation the row carries wins over the one the model holds under the row's id. With
        // neither, the ellipsis stands in.
        QString text = row.known.value(code);
        if (text.isEmpty())
            text = m.exTrans().value(row.id).value(code);
        if (text.isEmpty())
            text = QStringLiteral("…");
        QHBoxLayout *t = BubbleParts::row(6);
        QLabel *b = secondary(badge(code), 10 * s, QFont::Bold);
        b->setWordWrap(false);
        // One width for every badge lines the translations up: 22 at scale 1, 33 at scale 1.5.
        b->setFixedWidth(int(std::lround(22 * s)));
        t->addWidget(b, 0, Qt::AlignTop);
        t->addWidget(plainText(text, 13 * s, colors.secondaryLabel), 1);
        // The two placeholder marks have nothing to read aloud. For Chinese the speaker is given
        // the language without its script, so "zh-Hant" becomes "zh".
        if (text != u"…" && text != u"—")
            t->addWidget(new MiniSpeaker(text, code.startsWith(QLatin1String("zh")) ? QStringLiteral("zh") : code), 0,
                         Qt::AlignTop);
        col->addLayout(t);
    }
    return item;
}

// One line of the concept words: open the word, its reading and meaning,
// speak it, keep it with its meaning.
QWidget *conceptLine(const ToolTabs &tabs, const ConceptWord &w, const QString &lang)
{
    return ToolPanels::conceptWordLine(w, lang, tabs.input().model, tabs.env().toast);
}

} // namespace

QLabel *ToolPanels::secondary(const QString &text, double size, QFont::Weight weight, const QString &name)
{
    QLabel *l = BubbleParts::label(text, BubbleParts::font(size, weight), BubbleColors::current().secondaryLabel, name);
    l->setWordWrap(true);
    return l;
}

namespace {

// The answer of an AI tab, its spinner, or its ask button; a failed answer
// offers to ask again.
void aiPart(QVBoxLayout *column, const ToolTabs &tabs, const std::optional<QString> &answer, bool loading,
            const QString &prefix, const QString &ask, const std::function<void(TranslationModel &)> &start,
            const std::function<void(QVBoxLayout *, const QString &)> &show)
{
    const double s = scale();
    // The answer is tested ahead of the loading flag: while a text is set it stays on screen, even
    // during a new request. A start action that wants the spinner therefore clears the text first,
    // as the origin and concept ones do.
    if (answer) {
        // Marks where this answer's widgets begin, so the search below ignores what the panel had
        // already put in the column, such as the origin cards.
        const int before = column->count();
        show(column, *answer);
        // A panel whose answer view has its own retry bar gets no second one.
        bool hasRetry = false;
        // The name is set by AnswerRetryBar itself. Layout items without a widget give null here
        // and are passed over.
        for (int i = before; i < column->count(); ++i)
            if (QWidget *w = column->itemAt(i)->widget(); w && w->objectName() == u"retryBar")
                hasRetry = true;
        if (failed(answer) && !hasRetry) {
            const std::weak_ptr<TranslationModel> weak = tabs.input().model;
            // The typed reason goes unused here, because start takes the model alone; the grammar
            // panel's own bar is the one that passes it on.
            column->addWidget(new AnswerRetryBar(s, [weak, start](const QString &) {
                if (const auto m = weak.lock())
                    start(*m);
            }));
        }
        return;
    }
    if (loading) {
        column->addWidget(spinner());
        return;
    }
    QPushButton *b = BubbleParts::linkButton(prefix + Loc::t(ask) + QStringLiteral(" (") + tabs.env().providerLabel()
                                                 + u')',
                                             13 * s, QStringLiteral("askButton"));
    // start is copied into the handler, since the reference belongs to the caller and may be gone
    // by the time of a click.
    QObject::connect(b, &QPushButton::clicked, b, [weak = std::weak_ptr(tabs.input().model), start] {
        if (const auto m = weak.lock())
            start(*m);
    });
    column->addWidget(b, 0, Qt::AlignLeft);
}

const QString kOriginPrefix = QStringLiteral("🌱 ");

// A row that acts as one plain button.
class ClickRow : public QWidget
{
public:
    // A plain callback instead of a signal, so the class needs no Q_OBJECT and can stay local to
    // this source.
    std::function<void()> clicked;

protected:
    // Acts on release, and just inside the row, so a press dragged off before letting go does
    // nothing, as with a real button.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked)
            clicked();
    }
};

} // namespace

// Picks a gloss to suit the base language. For a French verb the given gloss serves an English
// base, a Chinese one gets a lookup of the infinitive, and any other gets an empty string, which
// leaves the header with the infinitive alone. Words of other languages keep their gloss as it is.
QString ToolPanels::glossLine(const QString &lang, const QString &infinitive, const QString &gloss)
{
    if (lang != u"fr")
        return gloss;
    const QString base = Loc::baseLang();
    if (base == u"en")
        return gloss;
    if (base == u"zh")
        return Bilingual::frenchToChinese(infinitive).value_or(QString());
    return QString();
}

void ToolPanels::conjugation(QVBoxLayout *column, const ToolTabs &tabs)
{
    const std::optional<Conjugation> &conj = tabs.input().conj;
    // selectTab does not check its number against the strip, so this tab can be open on a word
    // with no conjugation; nothing is added then.
    if (!conj)
        return;
    const double s = scale();
    const BubbleColors colors = BubbleColors::current();
    const QString gloss = glossLine(tabs.lang(), conj->infinitive, conj->gloss);
    column->addWidget(BubbleParts::label(conj->infinitive + (gloss.isEmpty() ? QString() : QStringLiteral("  —  ") + gloss),
                                         BubbleParts::font(14 * s, QFont::DemiBold), colors.label,
                                         QStringLiteral("conjugationHeader")));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(int(std::lround(10 * s)));
    grid->setHorizontalSpacing(int(std::lround(10 * s)));
    HoverTextView::Flags chip;
    chip.chipOnSelect = true;
    const bool english = tabs.lang() == u"en";
    // Tenses fill two columns row by row: index 3 lands in row 1, column 1. Each tense is a pair,
    // its title first and its lines second.
    for (int i = 0; i < conj->tenses.size(); ++i) {
        auto *cell = new QWidget;
        cell->setObjectName(QStringLiteral("tenseCell"));
        QVBoxLayout *c = BubbleParts::column(1);
        c->setContentsMargins(0, 0, 0, 0);
        cell->setLayout(c);
        c->addWidget(secondary(Loc::t(EnglishConjugator::tenseTitle(conj->tenses.at(i).first)), 12 * s, QFont::Bold,
                               QStringLiteral("tenseName")));
        for (const QString &line : conj->tenses.at(i).second) {
            HoverTextView *form = plainText(english ? EnglishConjugator::formLine(line) : line, 13 * s, colors.label,
                                            QFont::Normal, {}, chip);
            form->setObjectName(QStringLiteral("tenseForm"));
            c->addWidget(form);
        }
        c->addStretch(1);
        // A cell spans its whole column: aligned, it would take its width
        // hint, which its forms (texts that wrap) leave to the tense title.
        grid->addWidget(cell, i / 2, i % 2, Qt::AlignTop);
    }
    // Equal minimums and equal stretch share the spare width evenly, instead of letting the column
    // with the longer forms take it.
    grid->setColumnMinimumWidth(0, 10);
    grid->setColumnMinimumWidth(1, 10);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
}

// Three states come from one optional: unset shows the spinner, an empty list means nothing was
// found, and otherwise the first exShown rows are drawn. With 12 rows and 5 shown, one click gives
// 10 and a second raises the count to 15, so all 12 are drawn and the button goes.
void ToolPanels::examples(QVBoxLayout *column, const ToolTabs &tabs)
{
    const double s = scale();
    const TranslationModel &m = *tabs.input().model;
    if (!m.examples()) {
        column->addWidget(spinner());
        return;
    }
    const QList<ExampleRow> &rows = *m.examples();
    if (rows.isEmpty())
        column->addWidget(secondary(Loc::t(QStringLiteral("Aucun exemple trouvé pour ce mot.")), 13 * s, QFont::Normal,
                                    QStringLiteral("noExamples")));
    for (int i = 0; i < rows.size() && i < m.exShown(); ++i)
        column->addWidget(exampleItem(tabs, rows.at(i)));
    if (m.exShown() < rows.size()) {
        QPushButton *more = BubbleParts::linkButton(Loc::t(QStringLiteral("+ d'exemples")), 13 * s,
                                                    QStringLiteral("moreExamples"));
        // The lambda is mutable because showMoreExamples is not const. The copied tabs share the
        // model through its pointer, so the new count is the one the next build reads.
        QObject::connect(more, &QPushButton::clicked, more, [t = tabs]() mutable { t.showMoreExamples(); });
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    // The sentences shipped here are WordNet's usage examples.
    column->addWidget(secondary(Loc::t(QStringLiteral("Exemples : WordNet (Princeton)")), 10 * s, QFont::Normal,
                                QStringLiteral("examplesCredit")));
}

void ToolPanels::grammar(QVBoxLayout *column, const ToolTabs &tabs)
{
    const double s = scale();
    const TranslationModel &m = *tabs.input().model;
    // The local notes stand in for the cloud answer. This test differs from the aiReady one below,
    // so with an AI ready but no cloud the notes and the AI part both show.
    if (!tabs.env().canUseCloudAI())
        for (const QString &note : tabs.input().grammar) {
            HoverTextView *v = plainText(note, 14 * s, BubbleColors::current().label);
            v->setObjectName(QStringLiteral("grammarNote"));
            column->addWidget(v);
        }
    if (!tabs.env().aiReady())
        return;
    // aiPart calls the last lambda before it returns, so that one may hold tabs by reference; what
    // it connects to a click may not.
    aiPart(column, tabs, m.aiText(), m.aiLoading(), QStringLiteral("✨ "), QStringLiteral("Explication dans le contexte"),
           [](TranslationModel &model) { model.askAI(); },
           [&tabs, s](QVBoxLayout *col, const QString &answer) {
               const SortedAnswer sorted = SortedAnswer::of(answer);
               // The work's terms met in the sentence, the word or the answer.
               const TranslationModel &model = *tabs.input().model;
               // One ideograph is enough for "zh": 猫 is 0x732B, within the range, while "cat"
               // gives "en". tabs.lang() would not do here, as it answers "zh" for any word
               // without a language.
               const bool han = std::any_of(model.headword.begin(), model.headword.end(),
                                            [](QChar c) { return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF; });
               const QString lang = !model.lang.isEmpty() ? model.lang : han ? QStringLiteral("zh") : QStringLiteral("en");
               if (QWidget *badges = ToolTabWork::termBadges(
                       model.context + u' ' + model.headword + u' ' + answer, lang, model.context))
                   col->addWidget(badges);
               for (const QString &r : sorted.remarks)
                   col->addWidget(answerText(QString(r).remove(QStringLiteral("**")), 14 * s, true, QStringLiteral("remark")));
               for (const QString &line : sorted.structures) {
                   // This stripped text serves the display, the star test and keepStructure alike.
                   // keepStructure records the line it is given, so all must use the same form or
                   // a kept structure would come back with a hollow star.
                   const QString bare = QString(line).remove(QStringLiteral("**"));
                   auto *frame = new QFrame;
                   frame->setObjectName(QStringLiteral("structureRow"));
                   const QColor orange = BubbleColors::current().orange;
                   // The colour is taken apart to give it two opacities; each arg call fills its
                   // marker in both places. The name selector keeps the frame's border off the
                   // widgets inside.
                   frame->setStyleSheet(QStringLiteral("QFrame#structureRow { background: rgba(%1,%2,%3,0.15); "
                                                       "border: 1px solid rgba(%1,%2,%3,0.6); border-radius: 8px; }")
                                            .arg(orange.red())
                                            .arg(orange.green())
                                            .arg(orange.blue()));
                   QHBoxLayout *row = BubbleParts::row(6);
                   row->setContentsMargins(8, 8, 8, 8);
                   frame->setLayout(row);
                   row->addWidget(answerText(bare, 15 * s, true, QStringLiteral("structureText")), 1);
                   const bool kept = tabs.input().model->savedStructures().contains(bare);
                   QToolButton *star = BubbleParts::symbolButton(
                       kept ? BubbleIcons::Symbol::StarFill : BubbleIcons::Symbol::Star, 13 * s, orange,
                       Loc::t(QStringLiteral("Garder cette structure dans mes mots")), QStringLiteral("structureStar"));
                   QObject::connect(star, &QToolButton::clicked, star,
                                    [t = tabs, bare]() mutable { t.keepStructure(bare); });
                   row->addWidget(star, 0, Qt::AlignTop);
                   col->addWidget(frame);
               }
               // A term the answer cut ("take it … = calme-toi") is completed
               // from the sentence; the kept ones stay starred across redraws.
               const QString full = model.context.isEmpty() ? tabs.input().highlight : model.context;
               for (const QString &e : sorted.expressions) {
                   const QString bare = QString(e).remove(QStringLiteral("**"));
                   // An expression is recorded under its keep text, not under its line as a
                   // structure is. The same two calls are made here as in ExpressionLine, so the
                   // lookup finds what a click has stored.
                   const QString keepText =
                       SentenceReply::expressionKeepText(SentenceReply::splitExpression(bare, full));
                   col->addWidget(new ExpressionLine(
                       bare, full, std::make_shared<bool>(model.savedStructures().contains(keepText)),
                       [weak = std::weak_ptr(tabs.input().model)](const QString &text) {
                           // A dead model and a refused save both answer false, which leaves the
                           // chip as it was. The set is extended after the store has accepted the
                           // text.
                           const auto m = weak.lock();
                           if (!m || !m->saveStructure(text))
                               return false;
                           QSet<QString> saved = m->savedStructures();
                           saved.insert(text);
                           m->setSavedStructures(saved);
                           return true;
                       },
                       s));
               }
               col->addWidget(answerText(QStringLiteral("✨ ") + sorted.rest.join(u'\n'), 14 * s, false,
                                         QStringLiteral("answerRest")));
               const std::weak_ptr<TranslationModel> weak = tabs.input().model;
               // The name of this bar stops aiPart from adding another under a failed answer. Its
               // reason goes to retryAI, empty when the user typed none.
               col->addWidget(new AnswerRetryBar(s, [weak](const QString &reason) {
                   if (const auto m = weak.lock())
                       m->retryAI(reason);
               }));
           });
}

// Sums the characters up on one clickable line. A single root with key 氵 and parts 氵 and 可,
// without meanings, reads "clé 氵+可"; with two or more roots each starts with its character and an
// equals sign. Returns null when none of the first four roots has a key or parts, so the caller
// has to test it.
QWidget *ToolPanels::rootsRow(const ToolTabs &tabs)
{
    const QList<RootInfo> shown = ToolTabs::shownRoots(tabs.input().roots);
    if (shown.isEmpty())
        return nullptr;
    const double s = scale();
    const BubbleColors colors = BubbleColors::current();
    const QColor accent = AccentInk::color();
    // Counts all the roots, not the shown ones: if one of two is filtered out, the other still
    // carries its character, so the reader can tell which it is.
    const bool several = tabs.input().roots.size() >= 2;
    auto *button = new ClickRow;
    button->setObjectName(QStringLiteral("rootsRow"));
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(Loc::t(QStringLiteral("Décomposition de chaque caractère — clic : tout voir (onglet Origine)")));
    auto *flow = new FlowBox(FlowBox::Kind::Flow, 4, 4, button);
    const auto piece = [&](const QString &text, double size, QFont::Weight weight, const QColor &color) {
        QLabel *l = BubbleParts::label(text, BubbleParts::font(size * s, weight), color);
        // Clicks on a label go through to the row, which is the one that handles the release.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        flow->addWidget(l);
    };
    // Keeps the first sense and shortens it at a blank. With max 14, "water; river" gives "water",
    // and "to walk slowly along" is cut to "to walk slowly", then back to its last blank: "to
    // walk…". A single long word has no blank and is cut in the middle.
    const auto cut = [](const QString &meaning, int max) {
        QString first = meaning.section(QRegularExpression(QStringLiteral("[;,/]")), 0, 0).trimmed();
        if (first.size() > max) {
            first = first.left(max);
            if (const qsizetype blank = first.lastIndexOf(u' '); blank > 0)
                first = first.left(blank);
            first += QStringLiteral("…");
        }
        return first;
    };
    QLabel *mark = BubbleParts::emoji(QStringLiteral("🧩"), BubbleParts::font(12 * s), colors.label);
    mark->setAttribute(Qt::WA_TransparentForMouseEvents);
    flow->addWidget(mark);
    for (int k = 0; k < shown.size(); ++k) {
        const RootInfo &r = shown.at(k);
        if (k > 0)
            piece(QStringLiteral(" · "), 12, QFont::Normal, colors.secondaryLabel);
        if (several) {
            piece(r.character, 15, QFont::DemiBold, colors.label);
            piece(QStringLiteral("="), 12, QFont::Normal, colors.secondaryLabel);
        } else if (!r.radical.isEmpty()) {
            piece(Loc::t(QStringLiteral("clé")) + u' ', 12, QFont::Normal, colors.secondaryLabel);
        }
        if (!r.radical.isEmpty()) {
            piece(r.radical, 15, QFont::DemiBold, accent);
            if (!r.radicalMeaning.isEmpty())
                piece(u'(' + cut(r.radicalMeaning, several ? 14 : 22) + u')', 11, QFont::Normal, colors.secondaryLabel);
        }
        // Counts the parts drawn, not those met, since the key is skipped when it comes up again
        // among the components. A plus goes before a part when a key or another part stands ahead
        // of it.
        int i = 0;
        for (const auto &c : r.components) {
            if (c.first == r.radical)
                continue;
            if (i > 0 || !r.radical.isEmpty())
                piece(QStringLiteral("+"), 12, QFont::Normal, colors.secondaryLabel);
            piece(c.first, 15, QFont::DemiBold, accent);
            if (!c.second.isEmpty())
                piece(u'(' + cut(c.second, several ? 12 : 18) + u')', 11, QFont::Normal, colors.secondaryLabel);
            ++i;
        }
    }
    piece(QStringLiteral("▸"), 12, QFont::DemiBold, accent);
    button->clicked = [t = tabs]() mutable { t.openOriginTab(); };
    return button;
}

// Draws a card for each root, without the limit of four that the summary row has, then the credit
// and the AI part. The cards need no AI and stay when it is not ready.
void ToolPanels::origin(QVBoxLayout *column, const ToolTabs &tabs)
{
    const double s = scale();
    const BubbleColors colors = BubbleColors::current();
    const QList<RootInfo> &roots = tabs.input().roots;
    bool mmah = false;
    for (const RootInfo &r : roots) {
        mmah = mmah || r.mmah;
        auto *card = new QWidget;
        card->setObjectName(QStringLiteral("rootCard"));
        QVBoxLayout *c = BubbleParts::column(int(std::lround(3 * s)));
        c->setContentsMargins(0, 0, 0, 0);
        card->setLayout(c);
        QHBoxLayout *head = BubbleParts::row(8);
        head->addWidget(BubbleParts::label(r.character, BubbleParts::font(30 * s, QFont::Medium), colors.label));
        head->addWidget(secondary(r.pinyin, 15 * s, QFont::DemiBold));
        head->addWidget(secondary(r.meaning, 13 * s), 1);
        c->addLayout(head);
        if (!r.radical.isEmpty()) {
            QHBoxLayout *key = BubbleParts::row(4);
            key->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Clé (radical) :")), BubbleParts::font(14 * s),
                                              colors.label));
            key->addWidget(new TapWord(r.radical, BubbleParts::font(18 * s, QFont::DemiBold), AccentInk::color(),
                                       tabs.input().model));
            if (!r.radicalMeaning.isEmpty())
                key->addWidget(secondary(QStringLiteral("— ") + r.radicalMeaning, 13 * s), 1);
            c->addLayout(key);
        }
        if (!r.components.isEmpty()) {
            auto *parts = new QWidget;
            auto *flow = new FlowBox(FlowBox::Kind::Flow, 4, 4, parts);
            flow->addWidget(BubbleParts::label(Loc::t(QStringLiteral("Composants :")), BubbleParts::font(14 * s),
                                               colors.label));
            for (int i = 0; i < r.components.size(); ++i) {
                if (i > 0)
                    flow->addWidget(secondary(QStringLiteral("+"), 13 * s));
                flow->addWidget(new TapWord(r.components.at(i).first, BubbleParts::font(18 * s, QFont::DemiBold),
                                            AccentInk::color(), tabs.input().model));
                // Cut at 30 characters with no ellipsis, unlike the summary row, which goes back
                // to a blank.
                if (!r.components.at(i).second.isEmpty())
                    flow->addWidget(secondary(u'(' + r.components.at(i).second.left(30) + u')', 12 * s));
            }
            c->addWidget(parts);
        }
        if (!r.origin.isEmpty())
            c->addWidget(secondary(r.origin, 13 * s));
        if (!r.hint.isEmpty()) {
            QLabel *hint = secondary(QStringLiteral("💡 ") + r.hint, 13 * s);
            QFont f = hint->font();
            f.setItalic(true);
            hint->setFont(f);
            c->addWidget(hint);
        }
        column->addWidget(card);
    }
    if (mmah)
        column->addWidget(secondary(Loc::t(QStringLiteral("Données : Make Me a Hanzi")), 10 * s));
    if (!roots.isEmpty())
        column->addWidget(BubbleParts::divider());
    if (!tabs.env().aiReady())
        return;
    const TranslationModel &m = *tabs.input().model;
    // selectTab asks for the origin by itself when a word has no roots; with cards on screen the
    // button made here is the way to it. The text is cleared before asking, so that the old answer
    // does not stay in place of the spinner.
    aiPart(column, tabs, m.originText(), m.originLoading(), kOriginPrefix, QStringLiteral("Origine du mot"),
           [](TranslationModel &model) {
               model.setOriginText(std::nullopt);
               model.askOrigin();
           },
           [s](QVBoxLayout *col, const QString &answer) {
               col->addWidget(answerText(kOriginPrefix + answer, 14 * s, false, QStringLiteral("originAnswer")));
           });
}

void ToolPanels::conceptPanel(QVBoxLayout *column, const ToolTabs &tabs)
{
    const double s = scale();
    const TranslationModel &m = *tabs.input().model;
    // The word's picture, unless the bubble already shows one above the tabs
    // or the word is an acronym (its picture would be of something else).
    const QString word = tabs.input().highlight;
    if (!tabs.input().picShown && !word.isEmpty() && !Grammar::isAcronym(word)) {
        auto *picture = new WikiImage(word, tabs.lang(), QString(), 150 * s);
        // The picture comes in after the panel is built and can change its height, so the bubble
        // is asked to resize then, if its model is still alive.
        QObject::connect(picture, &WikiImage::loaded, picture, [weak = std::weak_ptr(tabs.input().model)] {
            if (const auto model = weak.lock())
                BubbleParts::resizeLater(model);
        });
        column->addWidget(picture);
    }
    aiPart(column, tabs, m.conceptText(), m.conceptLoading(), QStringLiteral("💡 "),
           QStringLiteral("Expliquer ce que c'est"),
           [](TranslationModel &model) {
               // The retry bar under a failed answer runs this too, which is why the failed text
               // has to be cleared.
               model.setConceptText(std::nullopt);
               model.askConcept();
           },
           [&tabs, s](QVBoxLayout *col, const QString &answer) {
               // The place line becomes the maps button, under the text.
               const auto [rest, place] = MapsLink::extractPlace(answer);
               const ConceptWords::Split split =
                   ConceptWords::extract(rest, tabs.input().highlight, ConceptWords::dictionaryConverter());
               col->addWidget(answerText(QStringLiteral("💡 ") + split.text, 14 * s, false, QStringLiteral("conceptAnswer")));
               if (place)
                   col->addWidget(new MapsButton(*place, 13 * s));
               if (split.words.isEmpty())
                   return;
               col->addWidget(secondary(QStringLiteral("📚 ") + Loc::t(QStringLiteral("Mots à retenir")), 12 * s,
                                        QFont::Bold));
               for (const ConceptWord &w : split.words)
                   col->addWidget(conceptLine(tabs, w, tabs.lang()));
           });
}
