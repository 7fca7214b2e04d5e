#pragma once

#include "../touchpadwatcher.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

// Reads every touchpad under /dev/input that this user may open (a device
// that reports three-finger contact) on a thread of its own, and hands the
// finger counts to the main thread. Devices the user may not read are left
// alone; with none readable the watcher does not start.
class EvdevTouchpadWatcher : public TouchpadWatcher
{
public:
    explicit EvdevTouchpadWatcher(QString folder = QStringLiteral("/dev/input"));
    ~EvdevTouchpadWatcher() override;

    bool start(std::function<void(int fingers, qint64 ms)> onContacts) override;

private:
    void run();

    QString m_folder;
    std::vector<int> m_fds;
    int m_wake[2] = {-1, -1};
    std::unique_ptr<QObject> m_receiver; // lives on the main thread
    std::function<void(int, qint64)> m_onContacts;
    std::thread m_thread;
};
