/*
 * Builds the tool-tab area of a word's bubble and redraws it whole when the model signals a
 * change. A click on a tab goes through ToolTabs to the model, whose signal leads back to
 * rebuild(), so no button or panel is updated in place. One shared single-shot timer, restarted by
 * redraws and by show, move and resize events, ends in a log line of the places on screen.
 */
#include "tooltabsview.h"
#include "tooltabwork.h"

#include "bubblecolors.h"
#include "bubbleparts.h"
#include "bubbleslots.h"
#include "debuglog.h"
#include "flowbox.h"
#include "frenchconjugator.h"
#include "grammarnotes.h"
#include "hoverlookup.h"
#include "hoverservices.h"
#include "loc.h"
#include "screenzoom.h"
#include "segdivider.h"
#include "seglabel.h"
#include "toolpanels.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace {

// A tab without a case here, such as Synonyms or a plugin's tab, falls back on ToolTabs::symbol(),
// whose text is then looked up as a theme icon name.
QString iconName(int id)
{
    switch (id) {
    case ToolTab::Conjugation: return QStringLiteral("view-list-details");
    case ToolTab::Grammar: return QStringLiteral("edit-find");
    case ToolTab::Examples: return QStringLiteral("format-text-blockquote");
    case ToolTab::Origin: return QStringLiteral("view-grid");
    case ToolTab::Concept: return QStringLiteral("dialog-information");
    default: return ToolTabs::symbol(id);
    }
}

// The grammar notes of the word being shown, when its view gave none.
QStringList notesFor(const BubbleSlots::Context &c)
{
    if (!c.grammar.isEmpty())
        return c.grammar;
    // Held for the whole call: the tagger below is a bare pointer into these services.
    const auto services = HoverServices::get();
    const WordTagger *tagger = services->tagger.get();
    const QString sentence = c.model ? c.model->context : QString();
    // Chinese notes need only the word and its entries, so this returns before the written form
    // and infinitive are worked out.
    if (c.lang == u"zh")
        return GrammarNotes::chinese(c.word, c.entries);
    // A verb's tense and person are those of the form read ("parle"), not
    // of the dictionary form shown ("parler").
    const QString written = c.written.isEmpty() ? c.word : c.written;
    // Without a conjugation in the context the infinitive is absent rather than an empty string.
    const std::optional<QString> infinitive = c.conj ? std::optional<QString>(c.conj->infinitive) : std::nullopt;
    if (c.lang == u"fr")
        return GrammarNotes::french(written, sentence, infinitive, c.gloss, FrenchConjugator::shared(), tagger);
    if (c.lang == u"en")
        return GrammarNotes::english(written, sentence, infinitive, tagger);
    return {};
}

} // namespace

// The input must carry a model: the connections and the first rebuild() both use it directly.
// forCurrentBubble() checks this before it builds a view.
ToolTabsView::ToolTabsView(ToolTabsInput in, ToolTabsEnv env, QWidget *parent)
    : QWidget(parent), m_tabs(std::move(in), std::move(env)), m_root(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("toolTabs"));
    // The places are logged once the bubble has settled after a change.
    m_logLater.setSingleShot(true);
    // Each start() begins the wait again, so a burst gives one line: a redraw at 0 ms and a resize
    // at 40 ms log once, at about 140 ms.
    m_logLater.setInterval(100);
    connect(&m_logLater, &QTimer::timeout, this, [this] { logPlaces(); });
    m_root->setContentsMargins(0, 0, 0, 0);
    TranslationModel *m = m_tabs.input().model.get();
    // Takes no argument, so one lambda serves all the signals below. Each signal causes a full
    // redraw, and the connections end with the view, their context object.
    const auto redraw = [this] { rebuild(); };
    for (auto signal : {&TranslationModel::tabChanged, &TranslationModel::examplesChanged,
                        &TranslationModel::exShownChanged, &TranslationModel::exTransChanged,
                        &TranslationModel::aiTextChanged, &TranslationModel::aiLoadingChanged,
                        &TranslationModel::originTextChanged, &TranslationModel::originLoadingChanged,
                        &TranslationModel::conceptTextChanged, &TranslationModel::conceptLoadingChanged,
                        &TranslationModel::aiSentenceChanged, &TranslationModel::savedStructuresChanged})
        connect(m, signal, this, redraw);
    // The connections only report later changes, so the first drawing is asked for here.
    rebuild();
}

QWidget *ToolTabsView::forCurrentBubble()
{
    const BubbleSlots::Context *c = BubbleSlots::current();
    if (!c || !c->model)
        return nullptr;
    ToolTabsInput in;
    in.model = c->model;
    in.conj = c->conj;
    in.grammar = notesFor(*c);
    in.highlight = c->word;
    in.roots = c->roots;
    in.picShown = c->picShown;
    // Made without a parent: whoever receives the widget has to place it in a layout or own it.
    return new ToolTabsView(std::move(in));
}

QWidget *ToolTabsView::strip()
{
    const double s = ScreenZoom::scale();
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("toolTabStrip"));
    const QColor sec = BubbleColors::current().secondaryLabel;
    // Each arg() fills both uses of its number, so three calls colour the background and the
    // border alike; only their opacity differs.
    frame->setStyleSheet(QStringLiteral("QFrame#toolTabStrip { background: rgba(%1,%2,%3,0.11); "
                                        "border: 1px solid rgba(%1,%2,%3,0.22); border-radius: 8px; }")
                             .arg(sec.red())
                             .arg(sec.green())
                             .arg(sec.blue()));
    auto *flow = new FlowBox(FlowBox::Kind::Seg, 0, 2, frame);
    flow->setContentsMargins(2, 2, 2, 2);
    const QList<int> ids = m_tabs.strip();
    const int open = m_tabs.input().model->tab();
    for (int i = 0; i < ids.size(); ++i) {
        const int id = ids.at(i);
        if (i > 0)
            flow->addWidget(new SegDivider(s));
        auto *label = new SegLabel(Loc::t(ToolTabs::title(id)), QIcon::fromTheme(iconName(id)), open == id, s);
        // logPlaces() finds the buttons by this name's prefix, so changing it drops them from the
        // log.
        label->setObjectName(QStringLiteral("toolTab%1").arg(id));
        if (const QString help = ToolTabs::help(id); !help.isEmpty())
            label->setToolTip(Loc::t(help));
        connect(label, &SegLabel::clicked, this, [this, id] {
            // The copy is what selectTab() runs on later; it shares the view's model, so the view
            // still gets the signal. With the view as context, the call is dropped if the view
            // goes first.
            ToolTabs t = m_tabs;
            // Deferred: the click's own widget is replaced by the redraw it causes.
            QTimer::singleShot(0, this, [t, id]() mutable { t.selectTab(id); });
        });
        flow->addWidget(label);
    }
    return frame;
}

void ToolTabsView::rebuild()
{
    // Emptied first, since everything below is appended to the same layout.
    BubbleParts::clear(m_root);
    const double s = ScreenZoom::scale();
    // Read again at each redraw so that a changed zoom takes effect: 8 at a scale of 1.25 gives 10
    // pixels.
    m_root->setSpacing(int(std::lround(8 * s)));
    if (QWidget *roots = ToolPanels::rootsRow(m_tabs))
        m_root->addWidget(roots);
    m_root->addWidget(BubbleParts::divider());
    m_root->addWidget(strip());
    const int tab = m_tabs.input().model->tab();
    // Only these three tabs show the work and the sentence sent to the AI, and only once the AI is
    // ready.
    if (m_tabs.env().aiReady() && (tab == ToolTab::Grammar || tab == ToolTab::Concept || tab == ToolTab::Synonyms)) {
        // Choosing or changing the work asks the open AI tab again.
        if (QWidget *bar = ToolTabWork::sourceBar([tabs = m_tabs]() mutable { tabs.refreshAI(); }))
            m_root->addWidget(bar);
        const QString sentence = m_tabs.readSentence(
            [](const QString &word, const QString &text) { return HoverLookup::context(word, text); });
        if (!sentence.isEmpty()) {
            QLabel *line = BubbleParts::label(QStringLiteral("📎 ") + Loc::t(QStringLiteral("Phrase lue :"))
                                                  + QStringLiteral(" « ") + sentence + QStringLiteral(" »"),
                                              BubbleParts::font(11 * s), BubbleColors::current().secondaryLabel,
                                              QStringLiteral("readSentence"));
            line->setWordWrap(true);
            line->setToolTip(Loc::t(QStringLiteral(
                "La phrase envoyée à l'IA. Si elle est coupée ou fausse, l'explication peut l'être aussi.")));
            m_root->addWidget(line);
        }
    }
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("toolPanel%1").arg(tab));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    // At a scale of 1.5, Grammar gets 7.5 rounded to 8, Origin 15 and the others 12.
    column->setSpacing(int(std::lround((tab == ToolTab::Grammar ? 5 : tab == ToolTab::Origin ? 10 : 8) * s)));
    switch (tab) {
    case ToolTab::Conjugation: ToolPanels::conjugation(column, m_tabs); break;
    case ToolTab::Grammar: ToolPanels::grammar(column, m_tabs); break;
    case ToolTab::Examples: ToolPanels::examples(column, m_tabs); break;
    case ToolTab::Origin: ToolPanels::origin(column, m_tabs); break;
    case ToolTab::Concept: ToolPanels::conceptPanel(column, m_tabs); break;
    case ToolTab::None: break;
    // Other ids belong to plugins. An unknown id, a plugin without a panel function or a null
    // widget leaves the panel empty, yet it is still added.
    default:
        if (const ToolTabPlugin *p = ToolTabPlugins::find(tab); p && p->panel)
            if (QWidget *w = p->panel(m_tabs.input()))
                column->addWidget(w);
        break;
    }
    // With no tab open the panel never gets a parent, so it must be deleted by hand.
    if (tab != ToolTab::None)
        m_root->addWidget(panel);
    else
        delete panel;
    m_logLater.start();
}

void ToolTabsView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_logLater.start();
}

void ToolTabsView::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    m_logLater.start();
}

void ToolTabsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_logLater.start();
}

// One diagnostic line naming where each tab button, keep star, waiting bar
// and retry button stands on screen, so that a reader of the log (and the
// end-to-end tests) can find them.
void ToolTabsView::logPlaces()
{
    // Nothing is logged while hidden; showEvent() starts the timer again.
    if (!isVisible())
        return;
    // Places as laid out now, not as before the last redraw.
    for (QWidget *w = this; w; w = w->parentWidget())
        if (w->layout())
            w->layout()->activate();
    QStringList places;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString name = w->objectName();
        if (!w->isVisible() || !(name.startsWith(QLatin1String("toolTab")) || name == u"structureStar"
                                 || name == u"tenseCell" || name == u"tenseForm" || name == u"spinner"
                                 || name == u"retry"))
            continue;
        // Both containers match the prefix test above but are not buttons.
        if (name == u"toolTabs" || name == u"toolTabStrip")
            continue;
        // A 40 by 20 button whose corner is at 100,200 on screen is logged as @119,209, as QRect
        // rounds its centre down.
        const QPoint c = w->mapToGlobal(w->rect().center());
        QString place = QStringLiteral("%1@%2,%3").arg(name).arg(c.x()).arg(c.y());
        // A conjugated form also says its width and the width its text needs,
        // so that a form cut short shows in the log.
        if (const auto *form = qobject_cast<const QTextEdit *>(w); form && name == u"tenseForm")
            place += QStringLiteral("=%1/%2").arg(w->width()).arg(
                QFontMetrics(form->document()->defaultFont()).horizontalAdvance(form->toPlainText()));
        places << place;
    }
    // Sorted as text, so the order does not depend on how the widgets were created; toolTab10
    // comes before toolTab2.
    places.sort();
    DebugLog::log(QStringLiteral("onglets : ") + places.join(u' '));
}
