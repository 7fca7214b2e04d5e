/*
 * Keeps a map of settings in memory and saves it to one JSON file from a background thread. The
 * accessors first go through ensureLoaded(), which reads the file once; a change then raises
 * m_changes under m_mutex and wakes writeLoop(). The writer copies the map, writes it without the
 * lock and records in m_writtenUpTo how far it got, and flush() waits on that counter. Disk work
 * and handlers run with the mutex released.
 */
#include "jsonuserdefaults.h"

#include "durablefile.h"
#include "storedjson.h"
#include "typedjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtDebug>

namespace {
// write() puts this mark in the file and decode() demands it, so changing it makes existing files
// undecodable.
const QString kFormat = QStringLiteral("orlyn-defaults");
}

JsonUserDefaults::JsonUserDefaults(QString path, UnreadableFileHandler onUnreadable,
                                   UnopenableFileHandler onUnopenable, UnwritableFileHandler onUnwritable)
    : m_path(std::move(path)), m_onUnreadable(std::move(onUnreadable)), m_onUnopenable(std::move(onUnopenable)),
      m_onUnwritable(std::move(onUnwritable))
{
}

JsonUserDefaults::~JsonUserDefaults()
{
    {
        // Set under the lock, so the writer cannot miss it between testing its condition and going
        // to sleep.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    if (m_writer.joinable())
        m_writer.join(); // the writer finishes what is pending first
}

void JsonUserDefaults::ensureLoaded() const
{
    // Threads that arrive during the first load wait here until it ends. The handlers run inside
    // this call, so they must not use the store's accessors.
    std::call_once(m_loaded, [this] { const_cast<JsonUserDefaults *>(this)->load(); });
}

void JsonUserDefaults::load()
{
    DurableFile::removeLeftovers(m_path);
    QFile f(m_path);
    // No file is the normal first start: the map stays empty and the first change creates the
    // file.
    if (!f.exists())
        return;
    QByteArray content;
    QString error;
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
    } else {
        // readAll() returns what it got before an I/O error, so the error is checked apart;
        // otherwise a cut-off file would pass for a bad one and be moved aside.
        content = f.readAll();
        if (f.error() != QFileDevice::NoError)
            error = f.errorString();
    }
    if (!error.isEmpty()) {
        // Nothing says the content is bad: leave the file where it is, and
        // never write over what could not be read.
        {
            std::lock_guard lock(m_mutex);
            m_memoryOnly = true;
        }
        if (m_onUnopenable)
            m_onUnopenable(m_path, error);
        return;
    }

    if (std::optional<QVariantMap> values = decode(content)) {
        std::lock_guard lock(m_mutex);
        m_values = std::move(*values);
        return;
    }
    // Called without the lock: the handler may log and schedule a notice.
    const bool movedAside = m_onUnreadable && m_onUnreadable(m_path);
    std::lock_guard lock(m_mutex);
    // Without a handler nothing was moved, so the store stays in memory only then too.
    m_memoryOnly = !movedAside;
}

std::optional<QVariantMap> JsonUserDefaults::decode(const QByteArray &content)
{
    QJsonParseError err{};
    const QJsonDocument doc = StoredJson::parse(content, &err);
    const QJsonObject root = doc.object();
    if (err.error != QJsonParseError::NoError || !doc.isObject() || root.value(u"format").toString() != kFormat
        || !root.value(u"values").isObject())
        return std::nullopt;
    QVariantMap values;
    const QJsonObject stored = root.value(u"values").toObject();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        // One value that cannot be decoded costs that value only; the
        // reader of its key falls back to its default.
        if (auto v = TypedJson::decode(it.value()); v && isStorable(*v))
            values.insert(it.key(), *v);
        else
            qWarning("user defaults: undecodable value for key %s dropped", qPrintable(it.key()));
    }
    return values;
}

std::optional<QVariantMap> JsonUserDefaults::peek(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decode(f.readAll());
}

bool JsonUserDefaults::isMemoryOnly() const
{
    ensureLoaded();
    std::lock_guard lock(m_mutex);
    return m_memoryOnly;
}

QVariant JsonUserDefaults::object(const QString &key) const
{
    ensureLoaded();
    std::lock_guard lock(m_mutex);
    return m_values.value(key);
}

void JsonUserDefaults::setObject(const QString &key, const QVariant &value)
{
    // An invalid QVariant means "no value", so setting one removes the key.
    if (!value.isValid()) {
        remove(key);
        return;
    }
    if (!isStorable(value)) {
        qWarning("user defaults: unstorable value for key %s refused", qPrintable(key));
        return;
    }
    ensureLoaded();
    std::unique_lock lock(m_mutex);
    m_values.insert(key, value);
    changed(lock);
}

void JsonUserDefaults::remove(const QString &key)
{
    ensureLoaded();
    std::unique_lock lock(m_mutex);
    // Removing a key that is not there schedules no write.
    if (m_values.remove(key) > 0)
        changed(lock);
}

QStringList JsonUserDefaults::keys() const
{
    ensureLoaded();
    std::lock_guard lock(m_mutex);
    return m_values.keys();
}

void JsonUserDefaults::changed(std::unique_lock<std::mutex> &lock)
{
    // Returning early leaves the lock held; the caller's unique_lock releases it. In memory-only
    // mode the counters stay equal, so flush() has nothing to wait for.
    if (m_memoryOnly || m_stop)
        return;
    ++m_changes;
    if (!m_writer.joinable())
        m_writer = std::thread([this] { writeLoop(); });
    lock.unlock();
    m_wake.notify_one();
}

void JsonUserDefaults::flush()
{
    std::unique_lock lock(m_mutex);
    if (m_failing) {
        // Values a failed write left in memory: one more try now, the disk
        // may have room again.
        const quint64 attempt = m_attempts;
        m_retryNow = true;
        m_wake.notify_one();
        m_written.wait(lock, [&] { return m_attempts > attempt; });
    }
    // Later changes do not prolong this wait. A failed try raises m_writtenUpTo as well, so the
    // wait ends even when the disk is full.
    const quint64 target = m_changes;
    m_written.wait(lock, [&] { return m_writtenUpTo >= target; });
}

void JsonUserDefaults::setRetryDelay(std::chrono::milliseconds delay)
{
    std::lock_guard lock(m_mutex);
    m_retryDelay = delay;
}

void JsonUserDefaults::writeLoop()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        // Tested under the lock before each sleep, so a wake-up sent while the writer was busy is
        // not lost.
        const auto due = [this] { return m_stop || m_retryNow || m_writtenUpTo < m_changes; };
        if (!m_failing)
            m_wake.wait(lock, due);
        else if (!m_wake.wait_for(lock, m_retryDelay, due))
            m_retryNow = true; // time to try the failed write again
        // A failed write is tried again when asked, and once more when the
        // store stops.
        const bool pending = m_writtenUpTo < m_changes || (m_failing && (m_retryNow || m_stop));
        // Cleared before the write starts, so a request made during the write leads to another
        // round.
        m_retryNow = false;
        if (!pending) {
            if (m_stop)
                return;
            continue;
        }
        const quint64 upTo = m_changes;
        // Qt's maps share their data until one is modified, so this copy is cheap and later
        // changes do not touch it.
        const QVariantMap values = m_values;
        lock.unlock();
        QString error;
        const bool ok = write(values, &error);
        // True for the first failure of a run only; a success resets the flag. Only this thread
        // uses it, so it needs no lock.
        const bool tell = !ok && !std::exchange(m_toldFailing, true);
        if (ok)
            m_toldFailing = false;
        if (tell) {
            qWarning("user defaults: cannot write %s; the values are kept in memory", qPrintable(m_path));
            if (m_onUnwritable)
                m_onUnwritable(m_path, error);
        }
        lock.lock();
        m_failing = !ok;
        // Takes upTo, not m_changes: with 3 changes at the copy and a fourth during the write,
        // this becomes 3, and 3 < 4 starts another round.
        m_writtenUpTo = upTo;
        ++m_attempts;
        m_written.notify_all();
        if (m_stop && m_writtenUpTo >= m_changes)
            return; // the last try is made: what failed stays lost
    }
}

// `error` must not be null, as it is read when the write fails.
bool JsonUserDefaults::write(const QVariantMap &values, QString *error)
{
    QJsonObject stored;
    for (auto it = values.begin(); it != values.end(); ++it)
        stored.insert(it.key(), TypedJson::encode(it.value()));
    const QJsonObject root{{"format", kFormat}, {"version", 1}, {"values", stored}};

    if (DurableFile::write(m_path, QJsonDocument(root).toJson(), error))
        return true;
    qWarning("user defaults: %s", qPrintable(*error));
    return false;
}
