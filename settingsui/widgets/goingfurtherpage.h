#pragma once

#include <QWidget>

class QLabel;

// The Languages tab's last page, "Aller plus loin": what makes the entries
// richer, each step marked done where the program can tell.
class GoingFurtherPage : public QWidget
{
    Q_OBJECT
public:
    explicit GoingFurtherPage(QWidget *parent = nullptr);

    // The step lines, top to bottom.
    QStringList stepTexts() const;
};
