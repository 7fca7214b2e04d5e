#include "welcomestate.h"

#include "platform.h"

#include <QPointer>

WelcomeState::WelcomeState(QObject *parent) : QObject(parent)
{
    const auto &status = Platform::get().accessibility;
    m_authorized = status && status->isTrusted();
}

WelcomeState::~WelcomeState()
{
    stopWatching();
}

void WelcomeState::watch()
{
    stopWatching();
    read();
    QPointer<WelcomeState> self(this);
    m_timer = Platform::get().clock->every(kPollMs, [self] {
        if (self)
            self->read();
    });
}

void WelcomeState::stopWatching()
{
    if (m_timer)
        Platform::get().clock->cancel(m_timer);
    m_timer = 0;
}

void WelcomeState::read()
{
    const auto &status = Platform::get().accessibility;
    const bool now = status && status->isTrusted();
    if (now == m_authorized)
        return;
    m_authorized = now;
    emit authorizedChanged(now);
}
