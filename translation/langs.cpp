/*
 * Constant lookup tables behind small accessors that share one find helper, so an unlisted code
 * gives nothing instead of an empty string. Each table is built on first use and only read
 * afterwards. serverCode works the other way round, from an identifier back to a code.
 */
#include "langs.h"

#include <QHash>

namespace {

using Table = QHash<QString, QStringList>;

const Table &targetTable()
{
    static const Table t{
        {QStringLiteral("fr"), {"fr", "fr-FR", "fr-CA"}},
        {QStringLiteral("en"), {"en", "en-GB", "en-US"}},
        {QStringLiteral("th"), {"th"}},
        {QStringLiteral("ja"), {"ja", "ja-JP"}},
        {QStringLiteral("ru"), {"ru", "ru-RU"}},
        {QStringLiteral("pl"), {"pl", "pl-PL"}},
        {QStringLiteral("zh-Hans"), {"zh-Hans", "zh-CN", "zh"}},
        {QStringLiteral("zh-Hant"), {"zh-Hant", "zh-TW", "zh-Hant-TW"}},
    };
    return t;
}

const QHash<QString, QString> &badgeTable()
{
    static const QHash<QString, QString> t{
        {"fr", "FR"}, {"en", "EN"}, {"th", "ไทย"}, {"zh-Hans", "简"},
        {"zh-Hant", "繁"}, {"ja", "日"}, {"ru", "RU"}, {"pl", "PL"},
    };
    return t;
}

const QHash<QString, QString> &nameTable()
{
    static const QHash<QString, QString> t{
        {"fr", "Français"}, {"en", "Anglais"}, {"th", "Thaï"},       {"zh-Hans", "简体"},
        {"zh-Hant", "繁體"}, {"ja", "日本語"}, {"ru", "Русский"}, {"pl", "Polski"},
    };
    return t;
}

template <typename Map>
std::optional<typename Map::mapped_type> find(const Map &map, const QString &key)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return std::nullopt;
    return *it;
}

} // namespace

namespace Langs {

std::optional<QStringList> targets(const QString &code)
{
    return find(targetTable(), code);
}

std::optional<QString> badge(const QString &code)
{
    return find(badgeTable(), code);
}

std::optional<QString> name(const QString &code)
{
    return find(nameTable(), code);
}

QStringList variants(const QString &code)
{
    // An unlisted code such as "de" gives the one-item list {"de"}, so a caller can loop over the
    // result without a special case.
    return targets(code).value_or(QStringList{code});
}

QString serverCode(const QString &identifier)
{
    // Asked before the target table, whose reverse search would turn "zh-CN" into its key
    // "zh-Hans" instead of "zh".
    static const QHash<QString, QString> chinese{
        {"zh-Hans", "zh"}, {"zh-CN", "zh"}, {"zh", "zh"},
        {"zh-Hant", "zt"}, {"zh-TW", "zt"}, {"zh-Hant-TW", "zt"},
    };
    if (const auto c = find(chinese, identifier))
        return *c;
    // The hash has no fixed order, so no identifier may stand in two lists: "fr-CA" is in one only
    // and always gives "fr".
    for (auto it = targetTable().constBegin(); it != targetTable().constEnd(); ++it)
        if (it.value().contains(identifier))
            return it.key();
    return identifier;
}

} // namespace Langs
