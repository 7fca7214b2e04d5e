#pragma once

#include "userdefaults.h"

#include <QMutex>
#include <QVariantMap>
#include <functional>
#include <mutex>

// User defaults kept in one JSON file, rewritten whole and atomically at each
// change. The file is read on first use. A file that exists but cannot be
// decoded is handed to `UnreadableFileHandler`, which moves it aside; the store
// then starts empty. When the handler could not move it, the store keeps its
// values in memory only, so the unreadable original is never overwritten.
class JsonUserDefaults : public UserDefaults
{
public:
    // Returns true when the unreadable file was moved out of the way.
    using UnreadableFileHandler = std::function<bool(const QString &path)>;

    JsonUserDefaults(QString path, UnreadableFileHandler onUnreadable);

    QVariant object(const QString &key) const override;
    void setObject(const QString &key, const QVariant &value) override;
    void remove(const QString &key) override;
    QStringList keys() const override;

    QString path() const { return m_path; }
    // True once the file proved unreadable and could not be moved aside.
    bool isMemoryOnly() const;

private:
    void ensureLoaded() const;
    void load();
    void save(); // with m_mutex held

    const QString m_path;
    UnreadableFileHandler m_onUnreadable;
    mutable std::once_flag m_loaded;
    mutable QMutex m_mutex;
    QVariantMap m_values;
    bool m_memoryOnly = false;
};
