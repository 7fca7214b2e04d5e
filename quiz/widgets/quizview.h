#pragma once

#include "quizsession.h"

#include <QSet>
#include <QWidget>
#include <functional>
#include <memory>

class QScrollArea;
class QVBoxLayout;
class QKeyEvent;

// The quiz screen of one mode: the options bar, then the empty-series
// message, the card of the current question or the end of the series. Its
// keys (no modifiers) work while no text field of its window has focus.
class QuizView : public QWidget
{
    Q_OBJECT
public:
    struct Services
    {
        QuizSession::Services session;
        std::function<void(const QString &text, const QString &lang)> speak;
        std::function<qint64()> streak;
        std::function<qint64()> keptToday;
        // Whether the Chinese dictionary is still loading: an empty series
        // is built again until it has.
        std::function<bool()> dictionaryPending;

        // The running program's, with its speech.
        static Services program(std::function<void(const QString &, const QString &)> speak,
                                std::function<void(const QStringList &, const QString &)> speakSequence);
    };

    QuizView(int mode, QuizState &state, Services services, std::unique_ptr<QuizRandom> random = nullptr,
             QWidget *parent = nullptr);
    ~QuizView() override;

    QuizSession &session() { return *m_session; }
    int mode() const { return m_session->mode(); }

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void rebuild();
    void showGrades();
    bool handleKey(QKeyEvent *e);
    void speakPrompt();

    Services m_services;
    std::unique_ptr<QuizSession> m_session;
    QVBoxLayout *m_layout = nullptr;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_content = nullptr;
    // Keys held down when the question was answered: their repeats and their
    // second half never grade.
    QSet<int> m_heldAtAnswer;
    quint64 m_spokenFor = 0;
};
