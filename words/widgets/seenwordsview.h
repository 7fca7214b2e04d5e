#pragma once

#include "seentable.h"

#include <QWidget>

class ExportDesktop;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;
class WordStore;

// The words seen, one row per word and language, searched, filtered by
// language, sorted by column, exported as TAB-separated text. The seen-words
// tab of the words window; a snapshot, refreshed by its button.
class SeenWordsView : public QWidget
{
    Q_OBJECT

public:
    SeenWordsView(WordLog &log, WordStore &store, std::shared_ptr<ExportDesktop> desktop, QWidget *parent = nullptr);

    QList<SeenRow> shown() const;
    void reload();
    // Asks where to write and writes the rows shown; the toast says whether it worked.
    void exportRows();

private:
    void refill();

    WordLog &m_log;
    WordStore &m_store;
    std::shared_ptr<ExportDesktop> m_desktop;
    QList<SeenRow> m_all;
    SeenTable::Column m_sort = SeenTable::Column::Last;
    bool m_ascending = false;
    QLineEdit *m_query;
    QComboBox *m_lang;
    QLabel *m_count;
    QTableWidget *m_table;
};
