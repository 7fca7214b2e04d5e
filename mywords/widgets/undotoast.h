#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>

class QPushButton;

// A message at the top of the main screen with an "Annuler" button, for a
// change that can be taken back for a short while. Unlike the plain toast it
// takes clicks, never the focus. One at a time: a new one replaces the old
// one and takes over what it could still undo, so that "Annuler" takes back
// every change of the last moments (the newest first), each for its own
// time. Main thread.
class UndoToast : public QWidget
{
    Q_OBJECT

public:
    static constexpr double kSeconds = 10.0;

    static UndoToast *show(const QString &text, std::function<void()> undo, double seconds = kSeconds);
    static UndoToast *current();
    // Runs the current toast's undo, if one is offered; false otherwise.
    static bool undoCurrent();

    QString text() const { return m_text; }
    QPushButton *undoButton() const { return m_button; }

private:
    struct Undo
    {
        std::function<void()> run;
        QDeadlineTimer until;
    };
    UndoToast(const QString &text, QList<Undo> undos);
    void undo();

    QString m_text;
    QList<Undo> m_undos; // oldest first
    QPushButton *m_button = nullptr;
};
