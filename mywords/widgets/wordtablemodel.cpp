/*
 * Feeds the words table from two layers: m_table, built from the store's words, and m_rows, the
 * indices into it that match the search and the place, in the order asked for. A store change runs
 * rebuild(), which replaces both; a new search, place or order runs recompute(), which replaces
 * m_rows alone. The view is given at most m_limit of these rows, a limit showMore() raises, while
 * m_top and matchIds() cover every match. rowsRecomputed is emitted after each of these changes,
 * once the model is consistent again.
 */
#include "wordtablemodel.h"

#include "loc.h"
#include "mastery.h"
#include "refdate.h"
#include "shownword.h"
#include "wordplace.h"
#include "wordstore.h"

#include <QColor>
#include <QFont>
#include <QLocale>

// The same steps as rebuild() without the reset signals, as no view can be attached yet.
WordTableModel::WordTableModel(WordStore &store, QObject *parent)
    : QAbstractTableModel(parent), m_store(store), m_order(WordRows::sortKeys(0))
{
    m_table = std::make_unique<WordRows>(m_store.words());
    m_rows = m_table->rows(m_search, m_place, m_order);
    m_top = m_table->top(m_rows);
    connect(&m_store, &WordStore::wordsChanged, this, &WordTableModel::rebuild);
}

int WordTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(std::min<qsizetype>(m_rows.size(), m_limit));
}

int WordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

WordRows::Field WordTableModel::field(int column)
{
    switch (column) {
    case Word:
        return WordRows::Field::Word;
    case Pinyin:
        return WordRows::Field::Pinyin;
    case Translation:
        return WordRows::Field::Translation;
    case Sentence:
        return WordRows::Field::Sentence;
    case Seen:
        return WordRows::Field::Seen;
    case Kept:
        return WordRows::Field::Kept;
    case Place:
        return WordRows::Field::Place;
    case Date:
        return WordRows::Field::Date;
    // Level ends up here, and so would a column outside the enum.
    default:
        return WordRows::Field::Level;
    }
}

QVariant WordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Word:
        return Loc::t(QStringLiteral("Mot"));
    case Pinyin:
        return Loc::t(QStringLiteral("Prononciation"));
    case Translation:
        return Loc::t(QStringLiteral("Traduction"));
    case Sentence:
        return Loc::t(QStringLiteral("La phrase d'où il vient"));
    case Seen:
        return QStringLiteral("👁 ") + Loc::t(QStringLiteral("Vu"));
    case Kept:
        return QStringLiteral("★ ") + Loc::t(QStringLiteral("Gardé"));
    case Place:
        return Loc::t(QStringLiteral("Où"));
    case Date:
        return Loc::t(QStringLiteral("Trouvé le"));
    case Level:
        return Loc::t(QStringLiteral("Niveau"));
    }
    return {};
}

QVariant WordTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The view's row is a position in m_rows, and the number found there is an index into m_table.
    // Passing the view's row to word() or translation() would give another word once the table is
    // filtered or sorted.
    const int r = m_rows.at(index.row());
    const SavedWord &w = m_table->word(r);
    // These roles ignore the column, so a delegate can ask for them on whichever cell it paints.
    switch (role) {
    case IdRole:
        return QVariant::fromValue(w.id);
    case BarWidthRole:
        // m_top comes from all matches and not just the rows shown, so the bars keep their scale
        // when showMore() adds rows.
        return WordRows::barWidth(WordValues::seenCount(w), m_top);
    case LevelRole:
        return int(w.mastery());
    case PlaceRole:
        return w.place ? QVariant(*w.place) : QVariant();
    default:
        break;
    }
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        switch (column) {
        case Word:
            return w.word;
        case Pinyin: {
            // A reading is worked out when its cell is first displayed, then kept by word id.
            // Filtering and sorting don't alter it, so rebuild() alone clears the cache.
            auto it = m_readings.constFind(w.id);
            if (it == m_readings.cend())
                it = m_readings.insert(w.id, ShownWord::reading(w));
            return *it;
        }
        case Translation:
            return m_table->translation(r);
        case Sentence: {
            const QString s = WordValues::sentenceText(w);
            return s.isEmpty() ? QStringLiteral("—") : s;
        }
        case Seen:
            return QString::number(WordValues::seenCount(w)) + u'×';
        case Kept:
            return QString::number(w.hitCount()) + u'×';
        case Place:
            return w.place ? WordPlace::label(*w.place) : QStringLiteral("—");
        case Date: {
            // Converted to local time before the day is taken: a word kept at 23:30 UTC belongs to
            // the next day in a zone two hours ahead.
            const QDate d = RefDate::toDateTime(w.date).toLocalTime().date();
            return Loc::date(d, "dMMM");
        }
        case Level:
            return MasteryLevel::label(w.mastery());
        }
    }
    if (role == Qt::ToolTipRole) {
        // The texts a narrow column elides, whole.
        if (column == Word)
            return w.word;
        if (column == Translation)
            return m_table->translation(r);
        if (column == Sentence) {
            const QString meaning = WordValues::sentenceTranslation(w);
            const QString s = WordValues::sentenceText(w);
            return meaning.isEmpty() ? s : s + QStringLiteral("\n→ ") + meaning;
        }
    }
    if (role == Qt::FontRole) {
        QFont f;
        if (column == Word) {
            f.setWeight(QFont::Medium);
            f.setPointSizeF(w.lang == u"zh" || w.lang == u"ja" ? 17 : 13.5);
            return f;
        }
        // Two hits or more make the count bold here and orange under ForegroundRole; the two tests
        // have to stay in step.
        if (column == Seen || (column == Kept && w.hitCount() >= 2)) {
            f.setBold(true);
            f.setPointSizeF(12.5);
            return f;
        }
        if (column == Kept) {
            f.setPointSizeF(12.5);
            return f;
        }
    }
    if (role == Qt::ForegroundRole) {
        const QColor secondary(128, 128, 128);
        if (column == Pinyin || column == Date || column == Level)
            return secondary;
        if (column == Sentence && WordValues::sentenceText(w).isEmpty())
            return secondary;
        if (column == Kept)
            return w.hitCount() >= 2 ? QColor(255, 149, 0) : secondary;
    }
    return {};
}

void WordTableModel::setSearch(const QString &search)
{
    // Setting the same text again must not fold the table back to its first page.
    if (search == m_search)
        return;
    m_search = search;
    m_limit = WordRows::kPage; // a new search starts at the first page
    recompute();
}

// The limit is left alone here, unlike in setSearch(), so pages already opened stay open.
void WordTableModel::setPlace(const QString &place)
{
    m_place = place;
    recompute();
}

void WordTableModel::setOrder(const WordRows::Order &order)
{
    m_order = order;
    recompute();
}

// Puts the column first and keeps the other keys behind it. From Seen descending then Word
// ascending, a click on Word gives Word ascending then Seen descending; a second click turns Word
// to descending. The direction is read before the old key is removed, since the removal may take
// away the first entry.
void WordTableModel::sortByColumn(int column)
{
    const WordRows::Field f = field(column);
    WordRows::Order order = m_order;
    bool ascending = true;
    if (!order.isEmpty() && order.first().field == f)
        ascending = !order.first().ascending;
    order.removeIf([f](const WordRows::SortKey &k) { return k.field == f; });
    order.prepend({f, ascending});
    setOrder(order);
}

void WordTableModel::showMore()
{
    if (WordRows::moreStep(m_limit, int(m_rows.size())) == 0)
        return;
    // The range must be worked out before m_limit rises. With 70 matches, a limit of 60 and a page
    // of 30, rows 60 to 69 are inserted; the limit then becomes 90 and rowCount() caps it at 70.
    // Inserting rather than resetting lets the view keep its selection and scroll position.
    const int first = rowCount();
    const int last = int(std::min<qsizetype>(m_rows.size(), m_limit + WordRows::kPage)) - 1;
    beginInsertRows({}, first, last);
    m_limit += WordRows::kPage;
    endInsertRows();
    emit rowsRecomputed();
}

// Includes the matches beyond m_limit, so the result can be longer than the table shown.
QList<QUuid> WordTableModel::matchIds() const
{
    QList<QUuid> ids;
    ids.reserve(m_rows.size());
    for (int r : m_rows)
        ids << m_table->word(r).id;
    return ids;
}

// A row outside those shown gives a null id.
QUuid WordTableModel::idAt(int row) const
{
    return row >= 0 && row < rowCount() ? m_table->word(m_rows.at(row)).id : QUuid();
}

// Searches the shown rows alone: a match beyond m_limit gives -1, just like a word that doesn't
// match.
int WordTableModel::rowOf(const QUuid &id) const
{
    for (int i = 0; i < rowCount(); ++i)
        if (m_table->word(m_rows.at(i)).id == id)
            return i;
    return -1;
}

void WordTableModel::rebuild()
{
    beginResetModel();
    m_readings.clear();
    // The indices in m_rows belong to the old table, so both are replaced inside one reset, the
    // table first, then its rows, then the top taken from those rows.
    m_table = std::make_unique<WordRows>(m_store.words());
    m_rows = m_table->rows(m_search, m_place, m_order);
    m_top = m_table->top(m_rows);
    endResetModel();
    emit rowsRecomputed();
}

// A filter or an order can move every row, hence the full reset. Views drop their selection then,
// and rowOf() can find a word's new row by its id.
void WordTableModel::recompute()
{
    beginResetModel();
    m_rows = m_table->rows(m_search, m_place, m_order);
    m_top = m_table->top(m_rows);
    endResetModel();
    emit rowsRecomputed();
}
