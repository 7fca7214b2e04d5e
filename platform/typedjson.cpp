/*
 * Converts preference values to tagged JSON and back, recursing through dictionaries and arrays.
 * The tag written comes from UserDefaults::kindOf, and reading accepts a tag only together with
 * the JSON type that writing gives it, so a kind added on one side must be added on the other.
 */
#include "typedjson.h"

#include "userdefaults.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace TypedJson {

QJsonValue encode(const QVariant &value)
{
    using K = UserDefaults::Kind;
    switch (UserDefaults::kindOf(value)) {
    case K::Bool: return QJsonObject{{"bool", value.toBool()}};
    case K::Integer: return QJsonObject{{"int", value.toLongLong()}};
    case K::Real: return QJsonObject{{"real", value.toDouble()}};
    case K::String: return QJsonObject{{"string", value.toString()}};
    case K::Date:
        // Written in UTC to the millisecond: 12:00 at +02:00 becomes 10:00Z. The instant survives,
        // the original zone does not, and decode gives local time.
        return QJsonObject{{"date", value.toDateTime().toUTC().toString(Qt::ISODateWithMs)}};
    case K::Dictionary: {
        QJsonObject o;
        const QVariantMap m = value.toMap();
        // Inserting an Undefined value removes the key, so an entry whose kind cannot be encoded
        // is left out.
        for (auto it = m.begin(); it != m.end(); ++it)
            o.insert(it.key(), encode(it.value()));
        return QJsonObject{{"dict", o}};
    }
    case K::Array: {
        QJsonArray a;
        for (const QVariant &v : value.toList())
            a.append(encode(v));
        return QJsonObject{{"array", a}};
    }
    case K::None:
    case K::Other: break;
    }
    return QJsonValue(QJsonValue::Undefined);
}

std::optional<QVariant> decode(const QJsonValue &json)
{
    if (!json.isObject())
        return std::nullopt;
    const QJsonObject o = json.toObject();
    // Exactly one member, or the kind would be ambiguous: {} and {"int": 1, "real": 1} are both
    // refused.
    if (o.size() != 1)
        return std::nullopt;
    const QString kind = o.begin().key();
    const QJsonValue v = o.begin().value();
    if (kind == u"bool" && v.isBool())
        return QVariant(v.toBool());
    // JSON has a single number type, so isDouble holds for both numeric tags and the tag alone
    // decides: {"int": 3} gives a qint64, {"real": 3} a double.
    if (kind == u"int" && v.isDouble())
        return QVariant(static_cast<qint64>(v.toInteger()));
    if (kind == u"real" && v.isDouble())
        return QVariant(v.toDouble());
    if (kind == u"string" && v.isString())
        return QVariant(v.toString());
    if (kind == u"date" && v.isString()) {
        const QDateTime d = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!d.isValid())
            return std::nullopt;
        return QVariant(d.toLocalTime());
    }
    if (kind == u"dict" && v.isObject()) {
        QVariantMap m;
        const QJsonObject inner = v.toObject();
        for (auto it = inner.begin(); it != inner.end(); ++it) {
            // One malformed entry fails the whole container, at any depth, rather than giving a
            // partial value.
            auto item = decode(it.value());
            if (!item)
                return std::nullopt;
            m.insert(it.key(), *item);
        }
        return QVariant(m);
    }
    if (kind == u"array" && v.isArray()) {
        QVariantList l;
        for (const QJsonValue &e : v.toArray()) {
            auto item = decode(e);
            if (!item)
                return std::nullopt;
            l.append(*item);
        }
        return QVariant(l);
    }
    return std::nullopt;
}

} // namespace TypedJson
