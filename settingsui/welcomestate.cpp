/*
 * Keeps one accessibility flag up to date and emits a signal only when it flips. watch() reads
 * once at the start, then relies on the desktop's listener or on a clock timer; both paths end in
 * read().
 */
#include "welcomestate.h"

#include "platform.h"

#include <QPointer>
#include <utility>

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
    m_watching = true;
    // The callbacks can outlive this object, hence the guarded pointer. No call here removes the
    // listener, so m_watching silences it after stopWatching() and a later watch() reuses it.
    QPointer<WelcomeState> self(this);
    const auto &status = Platform::get().accessibility;
    if (status && status->tellsChanges()) {
        // Told by the desktop: nothing wakes while the switch stays as it is.
        if (!std::exchange(m_listening, true))
            status->addChangedListener([self] {
                if (self && self->m_watching)
                    self->read();
            });
        return;
    }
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
    m_watching = false;
}

bool WelcomeState::polling() const
{
    return m_timer != 0;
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
