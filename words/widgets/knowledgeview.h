#pragma once

#include "knowledgestore.h"

#include <QDateTime>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// The kept passages: newest first, searched, filtered by category, grouped
// by category or by source; a row's text can be copied and the passage
// deleted, with ten seconds to take the deletion back. The highlights tab of
// the words window and of the settings.
class KnowledgeView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kUndoMs = 10000;
    enum Grouping { Recent = 0, ByCategory = 1, BySource = 2 };
    struct Group
    {
        QString title;
        QList<Passage> passages;
    };

    explicit KnowledgeView(KnowledgeStore &store, QWidget *parent = nullptr);

    // The passages shown for a category filter and a search, newest first.
    static QList<Passage> filtered(const QList<Passage> &items, const QString &filter, const QString &search);
    static QList<Group> groups(const QList<Passage> &filtered, int grouping);

    void setSearch(const QString &search);
    void pickCategory(const QString &chip);
    void setGrouping(int grouping);
    void copyPassage(const Passage &passage);
    void deleteRow(const Passage &passage);
    void undoDelete();
    QString filter() const { return m_filter; }

private:
    void rebuild();

    KnowledgeStore &m_store;
    QString m_filter;
    QString m_search;
    QLineEdit *m_searchField;
    QList<QPushButton *> m_segments;
    QLabel *m_count;
    QVBoxLayout *m_chips;
    QLabel *m_empty;
    QVBoxLayout *m_list;
    QWidget *m_undoBar;
    // Every deletion that can still be taken back, oldest first, with the
    // time it was made: each has its own ten seconds.
    QList<std::pair<QDateTime, KnowledgeStore::Removed>> m_removed;
    quint64 m_undoTimer = 0;
};

// The settings' highlights tab: the passages, and a button to the words window.
class HighlightsSettingsTab : public QWidget
{
    Q_OBJECT

public:
    HighlightsSettingsTab(KnowledgeStore &store, std::function<void()> openHighlights, QWidget *parent = nullptr);
};
