#pragma once

#include "retrytimer.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <functional>
#include <optional>

// The small JSON journals of the kept words (idioms met, passages, own
// definitions) read and write their file the same careful way: a file that
// exists but cannot be read is left alone and never written over; one that
// reads but does not decode is set aside before the journal starts empty;
// every rewrite goes through the durable writer. A failed rewrite (a full
// disk) is told to the user once, until one succeeds; its bytes wait in
// memory and are written again after a while, at the next change and when
// the program quits. Main thread.
class JournalFile
{
public:
    static constexpr qint64 kRetryDelayMs = 30000;

    // `name` is used in log lines; `unwritableKey` is the interface text of
    // the notice shown when a change cannot be written.
    JournalFile(QString path, QString name, QString unwritableKey);
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    enum class Read { Absent, Unreadable, Bytes };
    // Creates the folder, removes files aside left by a crash, reads the
    // file. An unreadable file blocks every later write and is reported.
    Read read(QByteArray *bytes);
    // The bytes read did not decode: the file is set aside; when even that
    // fails it stays in place and later writes are blocked.
    void setAside();
    // False when the write failed or writes are blocked. A failed write's
    // bytes wait for the next try; newer bytes replace them.
    bool write(const QByteArray &bytes);
    // Writes the bytes a failed write left waiting, now. True when nothing
    // waits any more.
    bool flush();
    // What the timer and the quit do while bytes wait, in place of flush():
    // for an owner whose write is one step of several.
    void setRetry(std::function<void()> retry) { m_retryAction = std::move(retry); }

    const QString &path() const { return m_path; }
    bool blocked() const { return m_blocked; }
    // Bytes that could not be written yet wait in memory.
    bool hasPendingWrite() const { return m_pending.has_value(); }

private:
    bool tryWrite(const QByteArray &bytes);
    void retry();

    QString m_path;
    QString m_name;
    QString m_unwritableKey;
    bool m_blocked = false;
    bool m_toldUnwritable = false;
    std::optional<QByteArray> m_pending;
    RetryTimer m_retry{kRetryDelayMs};
    std::function<void()> m_retryAction;
    QMetaObject::Connection m_quitConnection;
};
