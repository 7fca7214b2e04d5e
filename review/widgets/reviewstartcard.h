#pragma once

#include <QFrame>
#include <functional>

class QPushButton;

// The large invitation to review today's cards, for the top of the kept-word
// list: a click opens the review; while new words wait, "Tri éclair" opens
// their quick sort.
class ReviewStartCard : public QFrame
{
    Q_OBJECT
public:
    ReviewStartCard(qint64 count, qint64 newWaiting, std::function<void()> open, std::function<void()> quickSort,
                    QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void paintLook();

    qint64 m_count;
    bool m_hover = false;
    std::function<void()> m_open;
};
