#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns SIGTERM and SIGINT (the session ending, Ctrl+C in a terminal) into
// the program's own quit, run on the main thread, so that the program ends
// as when the user quits from its menu.
class QuitSignals : public QObject
{
    Q_OBJECT
public:
    explicit QuitSignals(std::function<void()> quit, QObject *parent = nullptr);
    ~QuitSignals() override;

private:
    std::function<void()> m_quit;
    QSocketNotifier *m_notifier = nullptr;
};
