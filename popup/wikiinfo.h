#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// An encyclopedia page summary shown by the bubble.
struct WikiInfo
{
    enum class Kind { Person, Work, Monument, Dish, Event };
    Kind kind = Kind::Person;
    QString title;
    QString description;
    QString extract;
    std::optional<QUrl> image;
    std::optional<QUrl> page;
    bool operator==(const WikiInfo &) const = default;
};
