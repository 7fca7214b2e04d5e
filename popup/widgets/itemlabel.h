#pragma once

#include <QLabel>

// The small capitalised label of a translation line.
class ItemLabel : public QLabel
{
    Q_OBJECT

public:
    // `scale` multiplies the label's size.
    ItemLabel(const QString &text, double scale, QWidget *parent = nullptr);
};
