#pragma once

// The local servers a session test starts (the fake model, the fake
// translation server) on a thread of their own: they answer the program
// while the test's own thread waits on it, or runs a desktop tool.

#include <QObject>
#include <QThread>

#include <utility>

class ServerThread
{
public:
    ServerThread()
    {
        m_thread.start();
        m_side.moveToThread(&m_thread);
    }
    // The servers made by `run` are to be deleted by `run` before.
    ~ServerThread()
    {
        m_thread.quit();
        m_thread.wait();
    }
    ServerThread(const ServerThread &) = delete;
    ServerThread &operator=(const ServerThread &) = delete;

    // Runs `job` on the servers' thread, and returns once it has run there:
    // objects made by it live on that thread.
    template<typename Job>
    void run(Job &&job)
    {
        QMetaObject::invokeMethod(&m_side, std::forward<Job>(job), Qt::BlockingQueuedConnection);
    }

private:
    QThread m_thread;
    QObject m_side;
};
