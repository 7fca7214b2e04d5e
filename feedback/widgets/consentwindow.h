#pragma once

#include <QWidget>
#include <functional>

class QPushButton;

// The small window that asks once whether anonymous weekly figures may be
// sent. It stays on top and appears without taking the focus; once the user
// gives it the focus, Return accepts. Closing it answers nothing: the
// question is asked again at the next start.
class ConsentWindow : public QWidget
{
    Q_OBJECT
public:
    // Whether the first start's welcome is on screen; nothing is offered then.
    static void setWelcomeShown(std::function<bool()> shown);
    // Run after a yes: the first weekly report need not wait for the next
    // six-hourly check.
    static void setAccepted(std::function<void()> accepted);
    // Offers the window: only while the question is unanswered, none is
    // open already and the welcome is not shown. Main thread.
    static void offer();
    // The open window, none once answered.
    static ConsentWindow *current();
    // Answers and closes (the buttons' action).
    void choose(bool yes);

    QPushButton *yesButton() const { return m_yes; }
    QPushButton *noButton() const { return m_no; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    explicit ConsentWindow(QWidget *parent = nullptr);

    QPushButton *m_no;
    QPushButton *m_yes;
};
