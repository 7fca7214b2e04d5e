#pragma once

#include <QObject>
#include <QString>

// The AI tab's connection test: one real question to the chosen AI, its
// answer (or the failure it tells) shown as it comes. One test at a time.
class ConnectionTest : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts a test; false, and nothing changes, while one runs.
    bool start();
    bool running() const { return m_running; }
    // The last answer; empty while a test runs and before the first.
    QString result() const { return m_result; }

signals:
    void changed();

private:
    bool m_running = false;
    QString m_result;
};
