#pragma once

#include "userdefaults.h"

#include <QVariantMap>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// User defaults kept in one JSON file. Values live in memory; a change is
// written by a thread of the store's own, whole and atomically, so that the
// caller never waits for the disk. Changes made while a write runs are
// coalesced into the next one (the latest value wins); flush() and the
// destructor wait until everything changed so far is on disk.
//
// The file is read on first use. A file that exists but cannot be decoded is
// handed to `UnreadableFileHandler`, which moves it aside; the store then
// starts empty. When the handler could not move it, the store keeps its
// values in memory only, so the unreadable original is never overwritten. A
// single value that cannot be decoded is dropped alone. A file that exists
// but cannot be opened or read (permissions, I/O error) is left in place: the
// store keeps its values in memory only and `UnopenableFileHandler` is told
// once.
//
// A write that fails (a full disk) keeps the values in memory: the writer
// tries again every `kRetryDelay` until one succeeds, at flush() and when the
// store is destroyed. `UnwritableFileHandler` is told once per run of
// failures, on the writer's thread.
class JsonUserDefaults : public UserDefaults
{
public:
    // Returns true when the unreadable file was moved out of the way.
    using UnreadableFileHandler = std::function<bool(const QString &path)>;
    using UnopenableFileHandler = std::function<void(const QString &path, const QString &error)>;
    using UnwritableFileHandler = std::function<void(const QString &path, const QString &error)>;
    static constexpr std::chrono::milliseconds kRetryDelay{30000};

    JsonUserDefaults(QString path, UnreadableFileHandler onUnreadable, UnopenableFileHandler onUnopenable = {},
                     UnwritableFileHandler onUnwritable = {});
    ~JsonUserDefaults() override;
    JsonUserDefaults(const JsonUserDefaults &) = delete;
    JsonUserDefaults &operator=(const JsonUserDefaults &) = delete;

    QVariant object(const QString &key) const override;
    void setObject(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;
    void flush() override;

    QString path() const { return m_path; }
    // The values a file holds, read without touching anything beside it.
    // Unlike a store, it leaves the files aside alone: another process
    // may be writing one of them at this very moment.
    static std::optional<QVariantMap> peek(const QString &path);
    // True once the file proved unreadable and could not be moved aside, or
    // could not be opened.
    bool isMemoryOnly() const;
    // Tests shorten the wait between tries of a failed write.
    void setRetryDelay(std::chrono::milliseconds delay);

private:
    void ensureLoaded() const;
    void load();
    static std::optional<QVariantMap> decode(const QByteArray &content);
    void changed(std::unique_lock<std::mutex> &lock); // schedules a write
    void writeLoop();
    bool write(const QVariantMap &values, QString *error);

    const QString m_path;
    UnreadableFileHandler m_onUnreadable;
    UnopenableFileHandler m_onUnopenable;
    UnwritableFileHandler m_onUnwritable;
    mutable std::once_flag m_loaded;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // the writer: something to write, or stop
    std::condition_variable m_written; // flush(): a write finished
    QVariantMap m_values;
    bool m_memoryOnly = false;
    quint64 m_changes = 0;      // changes made so far
    quint64 m_writtenUpTo = 0;  // changes the last finished write holds
    bool m_stop = false;
    bool m_failing = false;     // the last write failed: warn once per run of failures
    bool m_toldFailing = false; // the writer thread's own: the handler heard of this run of failures
    bool m_retryNow = false;    // flush(): try a failed write again at once
    quint64 m_attempts = 0;     // writes tried so far
    std::chrono::milliseconds m_retryDelay = kRetryDelay;
    std::thread m_writer;       // started at the first change
};
