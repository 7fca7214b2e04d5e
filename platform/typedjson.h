#pragma once

#include <QJsonValue>
#include <QVariant>
#include <optional>

// Encodes preference values as JSON without losing their kind: every value is
// an object with one member naming its kind ({"int": 3}, {"real": 3.0},
// {"bool": true}, {"string": "…"}, {"date": "ISO 8601"}, {"dict": {…}},
// {"array": […]}), since plain JSON cannot tell 3 from 3.0 or a date from text.
namespace TypedJson {
QJsonValue encode(const QVariant &value);
// std::nullopt when the JSON is not a well-formed typed value.
std::optional<QVariant> decode(const QJsonValue &json);
}
