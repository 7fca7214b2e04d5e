#pragma once

#include <QWidget>

class QPushButton;

// "Ranger par :" and the five sort choices as chips; the current one is the
// stored choice ("wtSort"). Pressing a chip stores its value and says so,
// also when it was already current.
class SortChips : public QWidget
{
    Q_OBJECT

public:
    explicit SortChips(QWidget *parent = nullptr);
    void setCurrent(qint64 sort);
    qint64 current() const { return m_sort; }
    QPushButton *chip(qint64 value) const;

signals:
    void chosen(qint64 sort);

private:
    qint64 m_sort = 0;
    QList<std::pair<qint64, QPushButton *>> m_chips;
};
