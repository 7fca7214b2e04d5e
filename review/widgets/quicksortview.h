#pragma once

#include <QWidget>
#include <functional>

class QuickSort;
class QVBoxLayout;
struct ReviewNeighbours;

// "Tri éclair": one new word at a time, answered with 1 (known), 2 (to learn
// first) or 3 (not useful); Escape or "Terminer" leaves.
class QuickSortView : public QWidget
{
    Q_OBJECT
public:
    QuickSortView(QuickSort &sort, const ReviewNeighbours &neighbours, std::function<void()> onDone,
                  QWidget *parent = nullptr);

    // Keys 1–3 and Escape, without modifiers; false for any other key.
    bool handleKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void rebuild();
    void rebuildLater();

    QuickSort &m_sort;
    const ReviewNeighbours &m_neighbours;
    std::function<void()> m_onDone;
    QVBoxLayout *m_root = nullptr;
    QWidget *m_body = nullptr;
    bool m_pending = false;
};
