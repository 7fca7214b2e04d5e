/*
 * Builds the table's page and wires it so that changes of the rows take one path: chips, search
 * field and column titles act on the model, whose rowsRecomputed signal runs refresh() to redraw
 * the footer, the place chips, the selection and the card. What is selected is held in m_selection
 * as word ids; the view's own selection is rebuilt from it, since row numbers shift with each sort
 * or filter. m_restoring marks that rebuild, so that readSelection() does not take it for a choice
 * of the user. Copying and removing work on sets of ids and go to the store directly.
 */
#include "wordtableview.h"

#include "columnwidths.h"
#include "copyfeedback.h"
#include "loc.h"
#include "mastery.h"
#include "placechips.h"
#include "platform.h"
#include "sortchips.h"
#include "undotoast.h"
#include "userdefaults.h"
#include "wordcelldelegate.h"
#include "wordrows.h"
#include "wordssegments.h"
#include "wordstore.h"
#include "wordtablemodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Holds the number of the sort chip. WordRows::sortKeys() maps 1 to 4 to their orders and any
// other value to the seen count, so an odd stored number still gives a valid order.
const QString kSortKey = QStringLiteral("wtSort");

QLabel *caption(const QString &text, QWidget *parent)
{
    // Plain text, so that a translated text holding markup characters is shown as written.
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    QFont f = l->font();
    f.setPointSizeF(f.pointSizeF() * 0.85);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: gray;"));
    return l;
}

} // namespace

// The order of the steps matters: the model is there before the table, the width lists are filled
// before the event filter reads them, and every widget that refresh() touches exists before its
// call at the end.
WordTableView::WordTableView(WordStore &store, WordDetailCard::Speak speak, QWidget *parent)
    : QWidget(parent), m_store(store), m_model(new WordTableModel(store, this))
{
    setObjectName(QStringLiteral("wordTable"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto *first = new QHBoxLayout;
    first->setSpacing(10);
    m_sortChips = new SortChips(this);
    first->addWidget(m_sortChips);
    first->addStretch();
    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("search"));
    m_search->setPlaceholderText(Loc::t(QStringLiteral("Chercher un mot, une phrase, une traduction")));
    // The field has no label of its own, so a screen reader is given the placeholder's words.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setMaximumWidth(300);
    // Room for a word to be typed: the sort chips wrap before it shrinks more.
    m_search->setMinimumWidth(150);
    m_search->setClearButtonEnabled(true);
    first->addWidget(m_search, 1);
    column->addLayout(first);

    auto *second = new QHBoxLayout;
    second->setSpacing(10);
    m_placeChips = new PlaceChips(this);
    second->addWidget(m_placeChips);
    second->addStretch();
    second->addWidget(caption(Loc::t(QStringLiteral("Clique sur le titre d'une colonne pour ranger.")), this));
    column->addLayout(second);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("words"));
    m_table->setModel(m_model);
    m_table->setItemDelegate(new WordCellDelegate(m_table));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->verticalHeader()->hide();
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QHeaderView *header = m_table->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    // Section -1 shows no arrow: the first order comes from the stored chip, not from a column.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setStretchLastSection(false);
    // Ideal widths, never narrower than a column's title (« ★ Сохранено »
    // was cut); the sentence takes what is left. A narrow window takes its
    // room from the other columns, down to their titles with room for the
    // sort arrow, before the sentence's title is cut.
    const int widths[] = {110, 100, 170, 320, 84, 64, 110, 70, 96};
    // Set before the loop below, which reads it back as the floor of each column's least width.
    header->setMinimumSectionSize(50);
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int arrow = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    for (int i = 0; i < WordTableModel::ColumnCount; ++i) {
        const QString title = m_model->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        // With a title 60 pixels wide, a margin of 4 and a mark of 12, arrow is 16 and the least
        // width is 60 + 8 + 16 = 84. An ideal width of 64 is then raised to 84, while one of 110
        // stays.
        int least = std::max(header->minimumSectionSize(),
                             header->fontMetrics().horizontalAdvance(title) + 2 * margin + arrow);
        // The level's names are short and few: its column never cuts one
        // (« в процессе » was cut mid-letter at the smallest window).
        if (i == WordTableModel::Level)
            for (int raw = 0; raw <= 5; ++raw)
                least = std::max(least, WordCellDelegate::levelWidth(m_table->fontMetrics(),
                                                                     MasteryLevel::label(*MasteryLevel::fromRaw(raw))));
        // A seen count of two digits keeps its whole bar beside it.
        if (i == WordTableModel::Seen) {
            QFont bold = m_table->font();
            bold.setBold(true);
            bold.setPointSizeF(12.5);
            least = std::max(least, WordCellDelegate::seenWidth(QFontMetrics(bold), QStringLiteral("99×")));
        }
        // Both lists get one entry per column, in column order, as eventFilter() uses their
        // positions as column numbers. The ideal width is never below the least one.
        m_leastWidths.append(least);
        m_idealWidths.append(std::max(widths[i], least));
        m_table->setColumnWidth(i, m_idealWidths.last());
    }
    // The header now sets the sentence's width by itself, which is why eventFilter() leaves that
    // column out.
    header->setSectionResizeMode(WordTableModel::Sentence, QHeaderView::Stretch);
    // The viewport is watched rather than the table, because its width is what the columns really
    // have, without the frame or a vertical scroll bar.
    m_table->viewport()->installEventFilter(this);
    column->addWidget(m_table, 1);

    m_card = new WordDetailCard(std::move(speak), this);
    m_card->hide();
    column->addWidget(m_card);

    auto *footer = new QHBoxLayout;
    footer->setSpacing(10);
    // Left empty here, like the text of the button below: refresh() writes both.
    m_count = caption(QString(), this);
    m_count->setObjectName(QStringLiteral("count"));
    footer->addWidget(m_count);
    m_more = new QPushButton(this);
    m_more->setObjectName(QStringLiteral("more"));
    m_more->setFlat(true);
    m_more->setCursor(Qt::PointingHandCursor);
    m_more->setStyleSheet(QStringLiteral("QPushButton { color: palette(link); border: none; }"));
    footer->addWidget(m_more);
    footer->addWidget(caption(Loc::t(QStringLiteral("Clique sur un mot : sa fiche complète s'ouvre dessous.")), this));
    footer->addStretch();
    auto *exportButton = new QPushButton(Loc::t(QStringLiteral("Exporter…")), this);
    exportButton->setObjectName(QStringLiteral("export"));
    footer->addWidget(exportButton);
    m_practise = new QPushButton(QStringLiteral("🎯 ") + Loc::t(QStringLiteral("S'entraîner sur cette liste")), this);
    m_practise->setObjectName(QStringLiteral("practise"));
    m_practise->setDefault(true);
    footer->addWidget(m_practise);
    column->addLayout(footer);

    // The stored choice is applied before the signals are connected, so nothing here runs the
    // handlers below or writes the setting again.
    const qint64 sort = Platform::get().defaults->integer(kSortKey);
    m_sortChips->setCurrent(sort);
    m_model->setOrder(WordRows::sortKeys(sort));

    connect(m_sortChips, &SortChips::chosen, this, [this](qint64 sort) {
        // The same chip again changes nothing: an order set by a column
        // title stays until another chip is pressed.
        const bool changed = Platform::get().defaults->integer(kSortKey) != sort;
        // Written only after the comparison above; the other way round the two values would be
        // equal and no chip would ever change the order.
        Platform::get().defaults->setInteger(kSortKey, sort);
        if (changed) {
            // The chip's order replaces the one set by a column title, so the title's arrow goes.
            m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
            m_model->setOrder(WordRows::sortKeys(sort));
        }
    });
    connect(m_placeChips, &PlaceChips::chosen, m_model, &WordTableModel::setPlace);
    connect(m_search, &QLineEdit::textChanged, m_model, &WordTableModel::setSearch);
    connect(header, &QHeaderView::sectionClicked, this, [this](int section) {
        m_model->sortByColumn(section);
        // The clicked column's key stands first after sortByColumn(), so its direction is the one
        // the arrow must show. Reading it back from the model keeps arrow and rows in step when a
        // further click reverses the order.
        const WordRows::SortKey key = m_model->order().first();
        m_table->horizontalHeader()->setSortIndicator(section, key.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    connect(m_more, &QPushButton::clicked, m_model, &WordTableModel::showMore);
    connect(exportButton, &QPushButton::clicked, this, [] { WordsSegments::openWordsTab(); });
    connect(m_practise, &QPushButton::clicked, this, &WordTableView::practise);
    connect(m_model, &WordTableModel::rowsRecomputed, this, &WordTableView::refresh);
    // Must come after setModel(), which gives the view a new selection model; a connection to the
    // earlier one would hear nothing of the user's clicks.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &WordTableView::readSelection);
    connect(m_table, &QTableView::customContextMenuRequested, this, &WordTableView::showContextMenu);
    // The model was filled and sorted before its signal was connected, so the first display has to
    // be asked for.
    refresh();
}

// The widths are worked out from the ideal and least lists, not from the present ones, so columns
// squeezed by a narrow window get their room back when it widens again.
bool WordTableView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table->viewport() && event->type() == QEvent::Resize) {
        const QList<int> fitted = fitColumns(m_idealWidths, m_leastWidths, WordTableModel::Sentence,
                                             m_table->viewport()->width());
        for (int i = 0; i < fitted.size(); ++i)
            if (i != WordTableModel::Sentence)
                m_table->setColumnWidth(i, fitted[i]);
    }
    // The event is only observed: it goes on to the viewport, which still has to lay itself out.
    return QWidget::eventFilter(watched, event);
}

// Runs after each recomputed set of rows and each change of the selection. It only reads
// m_selection, so calling it again changes nothing more.
void WordTableView::refresh()
{
    const int rows = m_model->matchCount();
    m_count->setText(Loc::tf(QStringLiteral("%d mots"), {rows}));
    // With 30 rows shown and 47 matches the button offers 17 more; with 80 it offers 30. At 30
    // matches or fewer the step is 0 and the button is hidden.
    const int more = WordRows::moreStep(m_model->limit(), rows);
    m_more->setVisible(more > 0);
    m_more->setText(Loc::tf(QStringLiteral("Voir %d de plus"), {more}));
    m_practise->setEnabled(rows > 0);
    const WordRows::Places places = m_model->places();
    m_placeChips->set(places.places, m_model->place(), places.hasUnknown);

    // The selection is kept by id, also for rows the filter hides now.
    m_restoring = true;
    // An id whose row is not shown gives -1 and is skipped here, but it stays in m_selection, so
    // its row is selected again once it comes back.
    QItemSelection selected;
    for (const QUuid &id : std::as_const(m_selection))
        if (const int row = m_model->rowOf(id); row >= 0)
            selected.select(m_model->index(row, 0), m_model->index(row, WordTableModel::ColumnCount - 1));
    // Replaces the view's whole selection, also by an empty one. The signal this sends reaches
    // readSelection() while m_restoring is set, so the ids of hidden rows are not lost.
    m_table->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    m_restoring = false;

    // The card of the one selected word, looked up in the store.
    const SavedWord *shown = nullptr;
    // Since the store is searched and not the rows, the card stays open when a filter hides its
    // word. If the word has left the store, nothing is found and the card closes.
    if (m_selection.size() == 1) {
        const QUuid id = *m_selection.cbegin();
        for (const SavedWord &w : m_store.words())
            if (w.id == id) {
                shown = &w;
                break;
            }
    }
    if (shown)
        m_card->show(*shown);
    else
        m_card->hide();
}

// Turns the rows the user has just chosen into ids. Clearing the table's selection this way
// empties m_selection too, which closes the card.
void WordTableView::readSelection()
{
    if (m_restoring)
        return;
    // Rows the filter hides keep their place in the selection only until the
    // user chooses rows anew.
    m_selection.clear();
    for (const QModelIndex &row : m_table->selectionModel()->selectedRows())
        m_selection.insert(m_model->idAt(row.row()));
    // This selects the same rows again under m_restoring, so it does not come back here in a loop.
    refresh();
}

// The ids need not be on show: those without a row wait in m_selection until a search, a place or
// a further page brings them up.
void WordTableView::setSelection(const QSet<QUuid> &ids)
{
    m_selection = ids;
    refresh();
}

void WordTableView::showContextMenu(const QPoint &at)
{
    // With A and B selected, a click on C acts on C alone, while a click on A or on the empty area
    // acts on both, hidden rows of the selection included. The ids are fixed before the menu
    // opens, so a change of the rows meanwhile does not alter what the action applies to.
    QSet<QUuid> ids;
    const QModelIndex under = m_table->indexAt(at);
    const QUuid underId = under.isValid() ? m_model->idAt(under.row()) : QUuid();
    if (!underId.isNull() && !m_selection.contains(underId))
        ids.insert(underId);
    else
        ids = m_selection;
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("wordMenu"));
    QAction *copy = menu.addAction(Loc::t(QStringLiteral("Copier")));
    QAction *remove = menu.addAction(Loc::t(QStringLiteral("Retirer ce mot")));
    // The position is in the viewport's coordinates, not the table's, whose header would shift it.
    // A menu closed without a choice returns null, and neither action runs.
    QAction *chosen = menu.exec(m_table->viewport()->mapToGlobal(at));
    if (chosen == copy)
        copyAsText(ids);
    else if (chosen == remove)
        removeWords(ids);
}

// The lines follow the order of the store's words, not the order of the table, and ids the store
// no longer has are left out.
void WordTableView::copyAsText(const QSet<QUuid> &ids)
{
    CopyFeedback::copyWithToast(copiedText(m_store.words(), ids), QStringLiteral("📋 ") + Loc::t(QStringLiteral("Copié")));
}

void WordTableView::removeWords(const QSet<QUuid> &ids)
{
    if (ids.isEmpty())
        return;
    // The store reports what it really removed: the toast counts those words, not the ids asked
    // for, and the way back needs them.
    const QList<WordStore::Removed> removed = m_store.removeWords(ids);
    if (removed.isEmpty())
        return;
    // Removed at once, whatever the number; for ten seconds it can be taken back.
    WordStore *store = &m_store;
    // The toast can outlast the store, and the guard turns null when the store is destroyed. The
    // view itself is not captured, so taking back still works after this widget is gone.
    QPointer<QObject> alive(&m_store);
    UndoToast::show(QStringLiteral("🗑 ") + Loc::tf(QStringLiteral("%d mot(s) retiré(s)"), {removed.size()}),
                    [store, alive, removed] {
                        if (alive)
                            store->putBack(removed);
                    });
}

void WordTableView::practise()
{
    WordsSegments::practise(m_model->matchIds());
    // A stored 0 becomes 2, while a missing key or any other number is left alone; contains() is
    // what tells a missing key from a stored 0.
    UserDefaults &defaults = *Platform::get().defaults;
    if (defaults.integer(QStringLiteral("reviewMode")) == 0 && defaults.contains(QStringLiteral("reviewMode")))
        defaults.setInteger(QStringLiteral("reviewMode"), 2);
    // Set last, after the list of words has been handed over.
    defaults.setInteger(QStringLiteral("myWordsTab"), 2);
}
