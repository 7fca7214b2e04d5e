#pragma once

#include "userdefaults.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QtDebug>
#include <atomic>
#include <cmath>
#include <memory>
#include <type_traits>

// The untyped half of a setting: its key and its change signal (a template
// cannot declare signals itself).
class SettingBase : public QObject
{
    Q_OBJECT
public:
    // The owner is the QObject parent, so that the field follows its thread.
    SettingBase(QObject *owner, const char *key, std::shared_ptr<UserDefaults> store)
        : QObject(owner), m_key(QString::fromLatin1(key)), m_store(std::move(store))
    {
    }
    const QString &key() const { return m_key; }
    // The current value as a variant: bool, qint64, double or QString.
    virtual QVariant toVariant() const = 0;

signals:
    // Emitted after every assignment, even of an equal value, once the new
    // value is in memory and in the user defaults.
    void changed();

protected:
    const QString m_key;
    const std::shared_ptr<UserDefaults> m_store;
};

// One published preference. Reads come from memory and are safe from any
// thread; writes happen on the main thread and go to the user defaults at once.
template <typename T>
class Setting : public SettingBase
{
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, qint64> || std::is_same_v<T, double>
                  || std::is_same_v<T, QString>);

public:
    Setting(QObject *owner, const char *key, std::shared_ptr<UserDefaults> store)
        : SettingBase(owner, key, std::move(store))
    {
    }

    T get() const
    {
        if constexpr (std::is_same_v<T, QString>) {
            QMutexLocker lock(&m_mutex);
            return m_value;
        } else {
            return m_value.load(std::memory_order_relaxed);
        }
    }
    operator T() const { return get(); }
    QVariant toVariant() const override { return QVariant::fromValue(get()); }

    void set(const T &v)
    {
        if constexpr (std::is_same_v<T, double>) {
            // The store could not keep it, and no reader expects it: the
            // field keeps its value and nobody is told of a change.
            if (!std::isfinite(v)) {
                qWarning("settings: %s refused a value that is not a finite number", qPrintable(m_key));
                return;
            }
        }
        setQuietly(v);
        m_store->setObject(m_key, QVariant::fromValue(v));
        emit changed();
    }
    Setting &operator=(const T &v)
    {
        set(v);
        return *this;
    }

    // Only for the creation of the settings: takes a value without writing it.
    void setQuietly(const T &v)
    {
        if constexpr (std::is_same_v<T, QString>) {
            QMutexLocker lock(&m_mutex);
            m_value = v;
        } else {
            m_value.store(v, std::memory_order_relaxed);
        }
    }

private:
    using Storage = std::conditional_t<std::is_same_v<T, QString>, QString, std::atomic<T>>;
    Storage m_value{};
    mutable QMutex m_mutex; // guards m_value for strings only
};
