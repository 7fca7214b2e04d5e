#pragma once

// A known load beside the program: one busy process per core, each a shell
// spinning at the ordinary priority, started and ended by whoever holds it.

#include <QProcess>
#include <QThread>
#include <memory>
#include <vector>

class BusyLoad
{
public:
    // `count` busy processes (one per core when not told), spinning until
    // this ends. `started()` tells whether all of them run.
    explicit BusyLoad(int count = QThread::idealThreadCount())
    {
        for (int i = 0; i < count; ++i) {
            auto spinner = std::make_unique<QProcess>();
            spinner->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("while :; do :; done")});
            m_spinners.push_back(std::move(spinner));
        }
    }

    ~BusyLoad()
    {
        for (const auto &spinner : m_spinners) {
            spinner->kill();
            spinner->waitForFinished(10000);
        }
    }

    BusyLoad(const BusyLoad &) = delete;
    BusyLoad &operator=(const BusyLoad &) = delete;

    bool started()
    {
        for (const auto &spinner : m_spinners)
            if (!spinner->waitForStarted(10000))
                return false;
        return true;
    }

private:
    std::vector<std::unique_ptr<QProcess>> m_spinners;
};
