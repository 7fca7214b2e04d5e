#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

// Which models load before the others when a read's passes load theirs
// together. A model's load is mostly the first touch of tens of megabytes,
// and loads side by side share the heaps and the cores: each takes longer.
// The readings weighed first (the Chinese and Japanese ones, which every
// answer waits for) load alone while a hold on their models lives; a load
// of any model outside every living hold waits for the holds' end. A model
// of a hold never waits, so a read holding its own models cannot wait for
// itself. Any thread.
class FirstLoads
{
public:
    // Ended when the last copy goes.
    using Hold = std::shared_ptr<const void>;

    static Hold hold(const std::shared_ptr<FirstLoads> &self, const QStringList &models);
    // Returns once `model` may load: at once when it is held or nothing is,
    // else once every hold has ended or `stopped` is set (and wake called).
    void awaitTurn(const QString &model, const std::atomic<bool> &stopped);
    // Wakes the loads waiting for their turn to see `stopped` again.
    void wake();
    // The loads waiting for their turn now.
    int waitingCount() const { return m_waiting.load(); }

private:
    void release(const QStringList &models);

    std::mutex m_mutex;
    std::condition_variable m_turn;
    std::map<QString, int> m_held; // each model held, and by how many holds
    int m_holds = 0;
    std::atomic<int> m_waiting{0};
};
