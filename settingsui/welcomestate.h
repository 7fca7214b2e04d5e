#pragma once

#include <QObject>

// Whether the desktop's accessibility is on, as the welcome shows it:
// watched while the welcome is open, so the page changes soon after the user
// switches it on (or back when it is switched off). Where the desktop tells
// changes the watch waits for them; elsewhere it asks every second.
class WelcomeState : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kPollMs = 1000;

    explicit WelcomeState(QObject *parent = nullptr);
    ~WelcomeState() override;

    bool authorized() const { return m_authorized; }
    void watch();
    void stopWatching();
    bool watching() const { return m_watching; }
    // Whether the watch asks on a timer (the desktop does not tell changes).
    bool polling() const;

signals:
    // The value changed; `nowOn` when it became true.
    void authorizedChanged(bool nowOn);

private:
    void read();

    bool m_authorized = false;
    quint64 m_timer = 0;
    bool m_watching = false;
    bool m_listening = false; // the listener is added once, for the service's life
};
