#pragma once

#include <QObject>

// Whether the desktop's accessibility is on, as the welcome shows it:
// watched every second while the welcome is open, so the page changes soon
// after the user switches it on (or back when it is switched off).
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
    bool watching() const { return m_timer != 0; }

signals:
    // The value changed; `nowOn` when it became true.
    void authorizedChanged(bool nowOn);

private:
    void read();

    bool m_authorized = false;
    quint64 m_timer = 0;
};
