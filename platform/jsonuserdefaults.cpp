#include "jsonuserdefaults.h"

#include "typedjson.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QtDebug>

namespace {
const QString kFormat = QStringLiteral("orlyn-defaults");
}

JsonUserDefaults::JsonUserDefaults(QString path, UnreadableFileHandler onUnreadable)
    : m_path(std::move(path)), m_onUnreadable(std::move(onUnreadable))
{
}

void JsonUserDefaults::ensureLoaded() const
{
    std::call_once(m_loaded, [this] { const_cast<JsonUserDefaults *>(this)->load(); });
}

void JsonUserDefaults::load()
{
    QFile f(m_path);
    if (!f.exists())
        return;
    bool readable = false;
    QVariantMap values;
    if (f.open(QIODevice::ReadOnly)) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
        const QJsonObject root = doc.object();
        if (err.error == QJsonParseError::NoError && doc.isObject()
            && root.value(u"format").toString() == kFormat && root.value(u"values").isObject()) {
            readable = true;
            const QJsonObject stored = root.value(u"values").toObject();
            for (auto it = stored.begin(); it != stored.end(); ++it) {
                auto v = TypedJson::decode(it.value());
                if (!v) {
                    readable = false;
                    break;
                }
                values.insert(it.key(), *v);
            }
        }
    }
    if (readable) {
        QMutexLocker lock(&m_mutex);
        m_values = values;
        return;
    }
    // Called without the lock: the handler may log and schedule a notice.
    const bool movedAside = m_onUnreadable && m_onUnreadable(m_path);
    QMutexLocker lock(&m_mutex);
    m_memoryOnly = !movedAside;
}

bool JsonUserDefaults::isMemoryOnly() const
{
    ensureLoaded();
    QMutexLocker lock(&m_mutex);
    return m_memoryOnly;
}

QVariant JsonUserDefaults::object(const QString &key) const
{
    ensureLoaded();
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

void JsonUserDefaults::setObject(const QString &key, const QVariant &value)
{
    if (!value.isValid()) {
        remove(key);
        return;
    }
    const Kind k = kindOf(value);
    if (k == Kind::Other) {
        qWarning("user defaults: value of unsupported type for key %s ignored", qPrintable(key));
        return;
    }
    ensureLoaded();
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
    save();
}

void JsonUserDefaults::remove(const QString &key)
{
    ensureLoaded();
    QMutexLocker lock(&m_mutex);
    if (m_values.remove(key) > 0)
        save();
}

QStringList JsonUserDefaults::keys() const
{
    ensureLoaded();
    QMutexLocker lock(&m_mutex);
    return m_values.keys();
}

void JsonUserDefaults::save()
{
    if (m_memoryOnly)
        return;
    QJsonObject values;
    for (auto it = m_values.begin(); it != m_values.end(); ++it)
        values.insert(it.key(), TypedJson::encode(it.value()));
    const QJsonObject root{{"format", kFormat}, {"version", 1}, {"values", values}};

    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly) || out.write(QJsonDocument(root).toJson()) < 0 || !out.commit())
        qWarning("user defaults: cannot write %s: %s", qPrintable(m_path), qPrintable(out.errorString()));
}
