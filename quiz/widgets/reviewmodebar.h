#pragma once

#include <QWidget>

class QPushButton;

// The row of tabs over the review page: the quiz modes and the card review,
// bound to the review mode the host keeps under "reviewMode".
class ReviewModeBar : public QWidget
{
    Q_OBJECT
public:
    explicit ReviewModeBar(int mode, QWidget *parent = nullptr);

    int mode() const { return m_mode; }
    void setMode(int mode);

signals:
    // A tab was clicked.
    void modeChosen(int mode);

private:
    void restyle();

    int m_mode;
    QList<std::pair<QPushButton *, int>> m_tabs;
};
