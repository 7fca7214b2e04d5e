#pragma once

#include "worddetailcard.h"

#include <QSet>
#include <QUuid>
#include <QWidget>

class PlaceChips;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class SortChips;
class WordStore;
class WordTableModel;

// The table of all kept words: search, place filter, stored sort choice or
// a column title's order, 30 rows at a time, the card of the one selected
// word, copying and removing from a context menu (with a way back), the
// export options and a quiz on exactly the words listed.
class WordTableView : public QWidget
{
    Q_OBJECT

public:
    WordTableView(WordStore &store, WordDetailCard::Speak speak, QWidget *parent = nullptr);

    QTableView *table() const { return m_table; }
    WordTableModel *model() const { return m_model; }
    QLineEdit *searchField() const { return m_search; }
    SortChips *sortChips() const { return m_sortChips; }
    PlaceChips *placeChips() const { return m_placeChips; }
    QPushButton *moreButton() const { return m_more; }
    QPushButton *practiseButton() const { return m_practise; }
    WordDetailCard *card() const { return m_card; }
    QSet<QUuid> selection() const { return m_selection; }

    // The context menu's actions, for a set of ids.
    void copyAsText(const QSet<QUuid> &ids);
    void removeWords(const QSet<QUuid> &ids);
    void practise();
    void setSelection(const QSet<QUuid> &ids);

protected:
    // Fits the columns to the table's width as the window is resized.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh(); // footer, chips, card and selection after the rows changed
    void readSelection();
    void showContextMenu(const QPoint &at);

    WordStore &m_store;
    WordTableModel *m_model;
    SortChips *m_sortChips;
    PlaceChips *m_placeChips;
    QLineEdit *m_search;
    QTableView *m_table;
    WordDetailCard *m_card;
    QLabel *m_count;
    QPushButton *m_more;
    QPushButton *m_practise;
    QSet<QUuid> m_selection;
    QList<int> m_idealWidths; // per column, with the window wide enough
    QList<int> m_leastWidths; // per column, its title whole
    bool m_restoring = false;
};
