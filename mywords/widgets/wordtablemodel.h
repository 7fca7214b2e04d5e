#pragma once

#include "wordrows.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QUuid>
#include <memory>

class WordStore;

// The words table's rows over the kept-word store: the store's live words
// filtered by the search and the place, sorted, and cut to the rows asked
// for (30 more at a time). Follows every change of the store.
class WordTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Word, Pinyin, Translation, Sentence, Seen, Kept, Place, Date, Level, ColumnCount };
    // The row's word id (QUuid), its bar width, its level (int).
    enum Role { IdRole = Qt::UserRole + 1, BarWidthRole, LevelRole, PlaceRole };

    explicit WordTableModel(WordStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void setSearch(const QString &search);
    void setPlace(const QString &place);
    void setOrder(const WordRows::Order &order);
    WordRows::Order order() const { return m_order; }
    // A click on a column title: its key first, reversed on a further click.
    void sortByColumn(int column);
    void showMore();

    QString search() const { return m_search; }
    QString place() const { return m_place; }
    int limit() const { return m_limit; }
    // All rows that pass, not only those shown.
    int matchCount() const { return int(m_rows.size()); }
    QList<QUuid> matchIds() const;
    QUuid idAt(int row) const;
    int rowOf(const QUuid &id) const; // -1 when not shown
    WordRows::Places places() const { return m_table->places(); }
    static WordRows::Field field(int column);

signals:
    void rowsRecomputed();

private:
    void rebuild();   // after a change of the store
    void recompute(); // after a change of the search, place or order

    WordStore &m_store;
    std::unique_ptr<WordRows> m_table;
    QList<int> m_rows;
    qint64 m_top = 1;
    QString m_search;
    QString m_place;
    WordRows::Order m_order;
    int m_limit = WordRows::kPage;
    // The readings shown, by word: a French or English word's IPA is looked
    // up once, when its row first shows.
    mutable QHash<QUuid, QString> m_readings;
};
