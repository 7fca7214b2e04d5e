#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

// Category chips in rows of five; the chip equal to `selected` is marked.
class FlowChips : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kPerRow = 5;

    FlowChips(const QStringList &items, const QString &selected, std::function<void(const QString &)> pick,
              QWidget *parent = nullptr);
    void setSelected(const QString &selected);

private:
    void restyle();

    QString m_selected;
};
