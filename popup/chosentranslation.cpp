/*
 * Keeps all choices as one dictionary in the preference store, read afresh on each call, so both
 * functions need the platform's defaults in place.
 */
#include "chosentranslation.h"

#include "platform.h"

#include <QVariantMap>

namespace ChosenTranslation {

namespace {
std::optional<QVariantMap> stored()
{
    const QVariant v = Platform::get().defaults->object(QString::fromLatin1(kKey));
    if (UserDefaults::kindOf(v) != UserDefaults::Kind::Dictionary)
        return std::nullopt;
    const QVariantMap map = v.toMap();
    // One value that is not a string makes the whole dictionary unreadable: get then finds
    // nothing, and set starts from an empty one.
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (UserDefaults::kindOf(it.value()) != UserDefaults::Kind::String)
            return std::nullopt;
    }
    return map;
}

QString keyFor(const QString &word, const QString &lang)
{
    return word + u'|' + lang;
}
}

std::optional<QString> get(const QString &word, const QString &lang)
{
    const std::optional<QVariantMap> map = stored();
    if (!map)
        return std::nullopt;
    const auto it = map->constFind(keyFor(word, lang));
    if (it == map->cend())
        return std::nullopt;
    return it->toString();
}

void set(const QString &word, const QString &lang, const QString &translation)
{
    if (word.isEmpty())
        return;
    // The whole dictionary is read, changed and written back; a second choice for the same word
    // and language replaces the first.
    QVariantMap map = stored().value_or(QVariantMap());
    map.insert(keyFor(word, lang), translation);
    Platform::get().defaults->setObject(QString::fromLatin1(kKey), map);
}

}
