#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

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
    // Returns once every change made so far is written durably. Stores that
    // write at once, or never, have nothing to wait for.
    virtual void flush() {}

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
    // Whether setObject keeps the value: a known kind, and no real number
    // (also inside a dictionary or array) that is infinite or not a number,
    // since the file could not hold it and would be unreadable next time.
    static bool isStorable(const QVariant &v);
    // The value as a 64-bit integer in the lenient manner of integer(), or
    // std::nullopt when it holds none or one beyond the integer's range.
    static std::optional<qint64> toInteger(const QVariant &v);
};
