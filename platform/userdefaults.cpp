/*
 * Sorts variants into the store's kinds and converts them leniently. The typed readers fetch a
 * value through the virtual object(), classify it with kindOf and convert it by kind, falling back
 * to zero, false or a null string. They keep no state of their own, so locking is left to the
 * store that implements object().
 */
#include "userdefaults.h"

#include <QDateTime>
#include <cmath>

UserDefaults::Kind UserDefaults::kindOf(const QVariant &v)
{
    // Goes by the exact type held, not by what it could convert to: the text "3" is a String, and
    // a QStringList counts as an Array like a QVariantList.
    switch (v.typeId()) {
    case QMetaType::UnknownType: return Kind::None;
    case QMetaType::Bool: return Kind::Bool;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return Kind::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return Kind::Real;
    case QMetaType::QString: return Kind::String;
    case QMetaType::QDateTime: return Kind::Date;
    case QMetaType::QVariantMap: return Kind::Dictionary;
    case QMetaType::QVariantList:
    case QMetaType::QStringList: return Kind::Array;
    default: return Kind::Other;
    }
}

namespace {
// The reals that convert to qint64 without undefined behaviour: [-2^63, 2^63).
std::optional<qint64> integerPart(double d)
{
    constexpr double kLimit = 9223372036854775808.0; // 2^63, exact as a double
    // The upper bound is excluded because the largest qint64, 2^63 - 1, has no exact double; -2^63
    // has one and is allowed. The cast then drops the fraction towards zero: 3.9 gives 3, -3.9
    // gives -3.
    if (!std::isfinite(d) || d < -kLimit || d >= kLimit)
        return std::nullopt;
    return static_cast<qint64>(d);
}
} // namespace

bool UserDefaults::isStorable(const QVariant &v)
{
    // Containers are checked recursively, so one bad element at any depth refuses the whole value;
    // empty ones pass. An invalid variant (Kind::None) passes through the default case.
    switch (kindOf(v)) {
    case Kind::Other: return false;
    case Kind::Real: return std::isfinite(v.toDouble());
    case Kind::Dictionary: {
        const QVariantMap m = v.toMap();
        for (auto it = m.begin(); it != m.end(); ++it)
            if (!isStorable(it.value()))
                return false;
        return true;
    }
    case Kind::Array: {
        for (const QVariant &e : v.toList())
            if (!isStorable(e))
                return false;
        return true;
    }
    default: return true;
    }
}

std::optional<qint64> UserDefaults::toInteger(const QVariant &v)
{
    switch (kindOf(v)) {
    case Kind::Bool: return v.toBool() ? 1 : 0;
    case Kind::Integer: return v.toLongLong();
    case Kind::Real: return integerPart(v.toDouble());
    case Kind::String: {
        bool ok = false;
        // Whole numbers are parsed directly first, since a double would round those beyond 2^53,
        // such as 9007199254740993. Only what fails here is tried as a real: "3.7" gives 3, "1e3"
        // gives 1000.
        const qint64 i = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return i;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? integerPart(d) : std::nullopt;
    }
    default: return std::nullopt;
    }
}

qint64 UserDefaults::integer(const QString &key) const
{
    return toInteger(object(key)).value_or(0);
}

bool UserDefaults::boolean(const QString &key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case Kind::Bool: return v.toBool();
    case Kind::Integer: return v.toLongLong() != 0;
    case Kind::Real: return v.toDouble() != 0.0;
    case Kind::String: {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"yes" || s == u"true")
            return true;
        bool ok = false;
        // Other text counts only as a whole number: "2" is true, while "0", "no" and "1.5" are
        // false.
        const qint64 i = s.toLongLong(&ok);
        return ok && i != 0;
    }
    default: return false;
    }
}

double UserDefaults::real(const QString &key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case Kind::Bool: return v.toBool() ? 1.0 : 0.0;
    case Kind::Integer:
    case Kind::Real: return v.toDouble();
    case Kind::String: {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? d : 0.0;
    }
    default: return 0.0;
    }
}

QString UserDefaults::string(const QString &key) const
{
    const QVariant v = object(key);
    switch (kindOf(v)) {
    case Kind::String: {
        // A stored empty string is present: never hand it back as null.
        const QString s = v.toString();
        return s.isNull() ? QStringLiteral("") : s;
    }
    case Kind::Integer: return QString::number(v.toLongLong());
    // Six significant digits by default: 3.14159265 reads as "3.14159" and 3.0 as "3".
    case Kind::Real: return QString::number(v.toDouble());
    // Booleans, dates and containers read as null, just like an absent key.
    default: return {};
    }
}
