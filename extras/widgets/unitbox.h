#pragma once

#include <QStringList>
#include <QWidget>

// The conversion lines of a word or a text in a tinted box: quantity lines
// ("📏 …") large and bold, the others small and secondary.
class UnitBox : public QWidget
{
    Q_OBJECT
public:
    explicit UnitBox(const QStringList &lines, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
