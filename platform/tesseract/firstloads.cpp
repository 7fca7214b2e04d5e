#include "firstloads.h"

FirstLoads::Hold FirstLoads::hold(const std::shared_ptr<FirstLoads> &self, const QStringList &models)
{
    {
        const std::lock_guard lock(self->m_mutex);
        ++self->m_holds;
        for (const QString &model : models)
            ++self->m_held[model];
    }
    // The hold keeps the turns alive: it may outlive their engines' owner.
    return Hold(static_cast<const void *>(self.get()), [self, models](const void *) { self->release(models); });
}

void FirstLoads::release(const QStringList &models)
{
    {
        const std::lock_guard lock(m_mutex);
        --m_holds;
        for (const QString &model : models)
            if (--m_held[model] == 0)
                m_held.erase(model);
    }
    m_turn.notify_all();
}

void FirstLoads::awaitTurn(const QString &model, const std::atomic<bool> &stopped)
{
    std::unique_lock lock(m_mutex);
    const auto turn = [&] { return m_holds == 0 || m_held.count(model) > 0 || stopped.load(); };
    if (turn())
        return;
    ++m_waiting;
    m_turn.wait(lock, turn);
    --m_waiting;
}

void FirstLoads::wake()
{
    // Under the lock: a load about to wait has seen `stopped` unset and
    // would miss a notification given between its check and its wait.
    { const std::lock_guard lock(m_mutex); }
    m_turn.notify_all();
}
