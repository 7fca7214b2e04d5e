#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The user's preference store: typed values under string keys, readable and
// writable from any thread. Stored values keep their kind across restarts:
// boolean (bool), integer (qint64), real (double), string (QString),
// date (QDateTime), dictionary (QVariantMap) and array (QVariantList).
class UserDefaults
{
public:
    virtual ~UserDefaults() = default;

    // The stored value, or an invalid QVariant when the key is absent.
    virtual QVariant object(const QString &key) const = 0;
    virtual void setObject(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;
    virtual QStringList keys() const = 0;

    bool contains(const QString &key) const { return object(key).isValid(); }

    // Lenient reads in the manner of a preference store: numbers, booleans and
    // numeric strings convert; an absent or unconvertible value gives 0, false
    // or an empty (null) string.
    qint64 integer(const QString &key) const;
    bool boolean(const QString &key) const;
    double real(const QString &key) const;
    // A null QString when the key is absent or holds no string or number.
    QString string(const QString &key) const;

    void setBool(const QString &key, bool v) { setObject(key, QVariant(v)); }
    void setInteger(const QString &key, qint64 v) { setObject(key, QVariant(v)); }
    void setReal(const QString &key, double v) { setObject(key, QVariant(v)); }
    void setString(const QString &key, const QString &v) { setObject(key, QVariant(v)); }

    // Kinds a stored value can have; anything else is rejected by setObject.
    enum class Kind { None, Bool, Integer, Real, String, Date, Dictionary, Array, Other };
    static Kind kindOf(const QVariant &v);
};
