/*
 * Shows the kept passages with search, category chips, three groupings, and a deletion that can be
 * undone for a short time. User actions change the search, the filter, the stored grouping or the
 * store, and rebuild() then redraws chips and list from that state. It passes the store's items
 * through filtered(), then groups(), both of which work on their arguments without touching the
 * widgets. Deleted passages wait in `m_removed` until they are restored or their time runs out. A
 * settings tab wraps the same view and adds a button.
 */
#include "knowledgeview.h"

#include "bubblecolors.h"
#include "flowchips.h"
#include "loc.h"
#include "orlyncolor.h"
#include "passageshortcut.h"
#include "platform.h"
#include "refdate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kGroupingKey = QStringLiteral("passages.view");

QLabel *small(const QString &t, double size, const QColor &color, QFont::Weight weight = QFont::Normal)
{
    auto *l = new QLabel(t);
    l->setTextFormat(Qt::PlainText); // categories, titles and applications of passages
    QFont f = l->font();
    f.setPointSizeF(size);
    f.setWeight(weight);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
    return l;
}

// Empties a layout at any depth. A nested layout is its own layout item, so it is emptied first
// and then freed by the delete below. Widgets are hidden and detached at once but deleted later,
// when events still addressed to them have been handled.
void clearLayout(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        } else if (QLayout *inner = item->layout()) {
            clearLayout(inner);
        }
        delete item;
    }
}

// Gives "app · title", just one of them when the other is empty, and an empty string when both
// are.
QString sourceOf(const Passage &p)
{
    QStringList parts;
    if (!p.app.isEmpty())
        parts << p.app;
    if (!p.title.isEmpty())
        parts << p.title;
    return parts.join(QStringLiteral(" · "));
}

} // namespace

// Sorts a copy, so the caller's list keeps its order. A passage must pass both tests: its category
// equals `filter` exactly, and `search` occurs in its text, category, title or application,
// whatever the case. An empty filter or search lets everything through.
QList<Passage> KnowledgeView::filtered(const QList<Passage> &items, const QString &filter, const QString &search)
{
    QList<Passage> sorted = items;
    KnowledgeStore::sortNewestFirst(sorted);
    QList<Passage> out;
    const QLocale locale;
    for (const Passage &p : std::as_const(sorted)) {
        if (!filter.isEmpty() && p.category != filter)
            continue;
        if (!search.isEmpty()) {
            const QString q = locale.toLower(search);
            if (!locale.toLower(p.text).contains(q) && !locale.toLower(p.category).contains(q)
                && !locale.toLower(p.title).contains(q) && !locale.toLower(p.app).contains(q))
                continue;
        }
        out.append(p);
    }
    return out;
}

// Groups come in the order in which their first passage appears, and passages keep their order
// inside a group. With a newest-first list of categories a, b, a, the result is a with two
// passages, then b with one.
QList<KnowledgeView::Group> KnowledgeView::groups(const QList<Passage> &filtered, int grouping)
{
    // A single group with an empty title, which rebuild() draws without a header.
    if (grouping == Recent)
        return {Group{QString(), filtered}};
    QList<Group> out;
    for (const Passage &p : filtered) {
        QString key;
        if (grouping == ByCategory)
            key = p.category.isEmpty() ? Loc::t(QStringLiteral("Sans catégorie")) : u'#' + p.category;
        else
            key = sourceOf(p).isEmpty() ? Loc::t(QStringLiteral("Source inconnue")) : sourceOf(p);
        // The shown title is itself the key, so passages without a category, or without a source,
        // gather under one common title.
        auto it = std::find_if(out.begin(), out.end(), [&](const Group &g) { return g.title == key; });
        if (it == out.end())
            out.append({key, {p}});
        else
            it->passages.append(p);
    }
    return out;
}

KnowledgeView::KnowledgeView(KnowledgeStore &store, QWidget *parent) : QWidget(parent), m_store(store)
{
    setObjectName(QStringLiteral("knowledgeView"));
    const BubbleColors colors = BubbleColors::current();
    auto *v = new QVBoxLayout(this);
    v->setSpacing(8);
    QLabel *intro = small(PassageShortcut::fill(Loc::t(QStringLiteral(
                              "Tes textes surlignés et gardés avec ⌥D (surligne un texte dans n'importe quelle app, "
                              "puis ⌥D)."))),
                          12, colors.secondaryLabel);
    intro->setWordWrap(true);
    v->addWidget(intro);

    auto *searchRow = new QHBoxLayout;
    searchRow->setSpacing(8);
    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("search"));
    m_searchField->setPlaceholderText(Loc::t(QStringLiteral("Chercher")));
    m_searchField->setMaximumWidth(220);
    connect(m_searchField, &QLineEdit::textChanged, this, &KnowledgeView::setSearch);
    searchRow->addWidget(m_searchField);
    const QStringList names{Loc::t(QStringLiteral("Récents")), Loc::t(QStringLiteral("Par #")),
                            Loc::t(QStringLiteral("Par source"))};
    // A button's index is the grouping value it sets and the one rebuild() checks it against, so
    // the names must stay in the order of the grouping values.
    for (int i = 0; i < names.size(); ++i) {
        auto *segment = new QPushButton(names.at(i));
        segment->setObjectName(QStringLiteral("grouping%1").arg(i));
        segment->setCheckable(true);
        connect(segment, &QPushButton::clicked, this, [this, i] { setGrouping(i); });
        m_segments << segment;
        searchRow->addWidget(segment);
    }
    searchRow->addStretch(1);
    m_count = small(QString(), 12, colors.secondaryLabel);
    m_count->setObjectName(QStringLiteral("count"));
    searchRow->addWidget(m_count);
    v->addLayout(searchRow);

    m_chips = new QVBoxLayout;
    v->addLayout(m_chips);
    m_empty = small(QString(), 13, colors.secondaryLabel);
    m_empty->setObjectName(QStringLiteral("empty"));
    m_empty->setContentsMargins(0, 20, 0, 0);
    v->addWidget(m_empty);

    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    auto *list = new QWidget;
    m_list = new QVBoxLayout(list);
    m_list->setAlignment(Qt::AlignTop);
    scroll->setWidget(list);
    v->addWidget(scroll, 1);

    // A deletion can be taken back for a few seconds.
    m_undoBar = new QWidget;
    m_undoBar->setObjectName(QStringLiteral("undoBar"));
    auto *undoRow = new QHBoxLayout(m_undoBar);
    undoRow->addWidget(small(QStringLiteral("🗑 ") + Loc::t(QStringLiteral("Passage supprimé")), 12, colors.label));
    undoRow->addStretch(1);
    auto *undo = new QPushButton(Loc::t(QStringLiteral("Annuler")));
    undo->setObjectName(QStringLiteral("undo"));
    connect(undo, &QPushButton::clicked, this, &KnowledgeView::undoDelete);
    undoRow->addWidget(undo);
    m_undoBar->hide();
    v->addWidget(m_undoBar);

    // Comes last because rebuild() uses the segments, the count, the chips, the empty label and
    // the list created above.
    connect(&m_store, &KnowledgeStore::itemsChanged, this, &KnowledgeView::rebuild);
    rebuild();
}

void KnowledgeView::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    // Stored before the field is updated: setText() emits textChanged, which calls this method
    // again, and that second call must find the search unchanged and return.
    m_search = search;
    if (m_searchField->text() != search)
        m_searchField->setText(search);
    rebuild();
}

// The "Tout" chip is recognised by its translated label and becomes the empty filter, which lets
// all categories through.
void KnowledgeView::pickCategory(const QString &chip)
{
    m_filter = chip == Loc::t(QStringLiteral("Tout")) ? QString() : chip;
    rebuild();
}

// The grouping is kept in the user defaults rather than in the view; rebuild() reads it back from
// there, so it must be written first.
void KnowledgeView::setGrouping(int grouping)
{
    Platform::get().defaults->setInteger(kGroupingKey, grouping);
    rebuild();
}

void KnowledgeView::copyPassage(const Passage &passage)
{
    if (const auto &clipboard = Platform::get().clipboard)
        clipboard->setText(passage.text);
    Platform::get().toasts->show(QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")), 1.4);
}

// Removes the passage and keeps what the store returns, with the time, so that undoDelete() can
// put it back. Entries whose time has run out are dropped first.
void KnowledgeView::deleteRow(const Passage &passage)
{
    const Platform &p = Platform::get();
    const QDateTime now = p.clock->now();
    m_removed.removeIf([&](const auto &r) { return r.first.msecsTo(now) >= kUndoMs; });
    m_removed.append({now, m_store.remove(passage.id)});
    m_undoBar->show();
    // One timer serves all deletions and restarts with each, so the bar stays until `kUndoMs`
    // after the latest one.
    if (m_undoTimer)
        p.clock->cancel(m_undoTimer);
    // The timer belongs to the clock, not to the view, so the handler checks that the view still
    // exists.
    QPointer<KnowledgeView> self(this);
    m_undoTimer = p.clock->after(kUndoMs, [self] {
        if (!self)
            return;
        self->m_undoTimer = 0;
        self->m_removed.clear();
        self->m_undoBar->hide();
    });
}

void KnowledgeView::undoDelete()
{
    // The newest first: each deletion goes back into the list it was made
    // from, so every passage finds its place again.
    const QDateTime now = Platform::get().clock->now();
    // The bar may still be up for a later deletion when an earlier one has expired, so each
    // entry's age is checked again. With deletions at 0 and at 0.75 of `kUndoMs`, an undo at 1.25
    // brings back only the second.
    for (auto it = m_removed.crbegin(); it != m_removed.crend(); ++it)
        if (it->first.msecsTo(now) < kUndoMs)
            m_store.restore(it->second);
    m_removed.clear();
    m_undoBar->hide();
    if (m_undoTimer)
        Platform::get().clock->cancel(m_undoTimer);
    m_undoTimer = 0;
}

// Redraws everything that depends on the store, the grouping, the filter or the search. The fixed
// widgets are updated in place, while chips and rows are destroyed and made anew.
void KnowledgeView::rebuild()
{
    const BubbleColors colors = BubbleColors::current();
    const int grouping = int(Platform::get().defaults->integer(kGroupingKey));
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments.at(i)->setChecked(i == grouping);
    // Counts all kept passages, not just those that pass the filter and the search.
    m_count->setText(QString::number(m_store.items().size()) + u' ' + Loc::t(QStringLiteral("surlignés")));

    clearLayout(m_chips);
    const QStringList categories = m_store.categories();
    // Grouping by category already names the categories in its headers, so the chips are left out
    // there.
    if (!categories.isEmpty() && grouping != ByCategory) {
        const QString all = Loc::t(QStringLiteral("Tout"));
        // "Tout" and at most nine categories make ten chips, two full rows of five. An empty
        // filter marks "Tout".
        m_chips->addWidget(new FlowChips(QStringList{all} + categories.mid(0, 9), m_filter.isEmpty() ? all : m_filter,
                                         [this](const QString &chip) {
                                             // Queued because pickCategory() rebuilds the view and
                                             // so discards the chip being clicked; the call runs
                                             // once the click has been handled.
                                             QMetaObject::invokeMethod(this, [this, chip] { pickCategory(chip); },
                                                                       Qt::QueuedConnection);
                                         }));
    }

    const QList<Passage> shown = filtered(m_store.items(), m_filter, m_search);
    m_empty->setVisible(shown.isEmpty());
    // Tells an empty store apart from a filter or search that matches nothing.
    m_empty->setText(m_store.items().isEmpty() ? Loc::t(QStringLiteral("Rien pour l'instant."))
                                               : Loc::t(QStringLiteral("Aucun surligné ici.")));
    // Cleared before the early return, so that rows of an earlier result do not stay under the
    // empty message.
    clearLayout(m_list);
    if (shown.isEmpty())
        return;
    const QLocale locale;
    for (const Group &g : groups(shown, grouping)) {
        if (!g.title.isEmpty()) {
            QLabel *header = small(g.title + QStringLiteral("  ·  ") + QString::number(g.passages.size()), 12,
                                   OrlynColor::accent(), QFont::DemiBold);
            header->setObjectName(QStringLiteral("groupHeader"));
            m_list->addWidget(header);
        }
        for (const Passage &p : g.passages) {
            auto *row = new QWidget;
            row->setObjectName(QStringLiteral("passageRow"));
            row->setProperty("passageId", p.id.toString());
            auto *rv = new QVBoxLayout(row);
            rv->setSpacing(4);
            rv->setContentsMargins(0, 4, 0, 4);
            auto *text = new QLabel(p.text);
            text->setObjectName(QStringLiteral("text"));
            text->setTextFormat(Qt::PlainText);
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse);
            QFont tf = text->font();
            tf.setPointSizeF(14);
            text->setFont(tf);
            // Shows at most six lines of a long passage; the copy button still gives the whole
            // text.
            text->setMaximumHeight(QFontMetrics(tf).lineSpacing() * 6 + 2);
            rv->addWidget(text);
            auto *line = new QHBoxLayout;
            line->setSpacing(8);
            // The category and the source are each left out of the row when the group's header
            // already shows them.
            if (!p.category.isEmpty() && grouping != ByCategory)
                line->addWidget(small(u'#' + p.category, 11, OrlynColor::accent(), QFont::DemiBold));
            if (grouping != BySource)
                line->addWidget(small(sourceOf(p), 11, colors.secondaryLabel));
            line->addStretch(1);
            line->addWidget(small(locale.toString(RefDate::toDateTime(p.date).toLocalTime().date(), QLocale::ShortFormat),
                                  11, colors.secondaryLabel));
            auto *copy = new QToolButton;
            copy->setObjectName(QStringLiteral("copy"));
            copy->setAutoRaise(true);
            copy->setText(QStringLiteral("📋"));
            copy->setToolTip(Loc::t(QStringLiteral("Copier")));
            // The handlers capture the passage by value, as `p` refers to a temporary list of
            // groups that ends with this method.
            connect(copy, &QToolButton::clicked, this, [this, p] { copyPassage(p); });
            line->addWidget(copy);
            auto *trash = new QToolButton;
            trash->setObjectName(QStringLiteral("delete"));
            trash->setAutoRaise(true);
            trash->setText(QStringLiteral("🗑"));
            trash->setToolTip(Loc::t(QStringLiteral("Supprimer")));
            // Queued for the same reason as the chips: the deletion can redraw the list and
            // discard the button being clicked.
            connect(trash, &QToolButton::clicked, this, [this, p] {
                QMetaObject::invokeMethod(this, [this, p] { deleteRow(p); }, Qt::QueuedConnection);
            });
            line->addWidget(trash);
            rv->addLayout(line);
            m_list->addWidget(row);
        }
    }
}

// Holds a KnowledgeView of its own on the same store: a deletion made here affects the passages
// everywhere, while the search text and the category filter belong to this view.
HighlightsSettingsTab::HighlightsSettingsTab(KnowledgeStore &store, std::function<void()> openHighlights,
                                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("highlightsTab"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(10, 10, 10, 10);
    v->setSpacing(8);
    v->addWidget(new KnowledgeView(store), 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    auto *open = new QPushButton(Loc::t(QStringLiteral("Ouvrir dans Mes mots…")));
    open->setObjectName(QStringLiteral("openInWords"));
    // The callback is moved into the handler, which outlives the constructor; when it is empty,
    // the button does nothing.
    connect(open, &QPushButton::clicked, this, [openHighlights = std::move(openHighlights)] {
        if (openHighlights)
            openHighlights();
    });
    row->addWidget(open);
    v->addLayout(row);
}
