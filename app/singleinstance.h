#pragma once

#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;

// One running Orlyn per user session. The first start holds a lock file and
// listens on a local socket, both in the user's runtime folder; a later start
// hands its request ("reopen", or "lookup-selection" from a desktop shortcut)
// to the running one and ends, so that two programs never share the
// preference file or the tray.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        Running,   // this process is now the one instance
        HandedOver, // another instance runs and took the request
        Unreachable // another instance holds the lock but does not answer
    };

    // What a later start asks of the running one.
    enum class Request { Reopen, LookupSelection, OpenReview };

    // How long a later start waits for the running one to answer.
    static constexpr int kAnswerMs = 5000;

    // `folder` holds the lock file and the socket; the runtime folder of the
    // user by default.
    explicit SingleInstance(QString folder = defaultFolder(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // `request` is handed over when another instance runs.
    Claim claim(Request request = Request::Reopen);
    // Stops listening and frees the lock: a new instance may run from now on.
    void release();
    static QString defaultFolder();

signals:
    // A later start asked this instance to show itself.
    void reopenRequested();
    // A later start asked this instance to look up the selected text.
    void lookupSelectionRequested();
    // A later start asked this instance to open the review page.
    void reviewRequested();

private:
    bool listen();
    bool handOver(Request request) const;

    const QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
