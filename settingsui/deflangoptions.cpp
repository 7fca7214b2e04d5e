#include "deflangoptions.h"

#include "langrule.h"
#include "loc.h"
#include "platform.h"

QList<DefLangOptions::Option> DefLangOptions::options(const QString &stored)
{
    QList<Option> out{{QStringLiteral("auto"), Loc::t(QStringLiteral("Langue de l'app (automatique)"))},
                      {QStringLiteral("orig"), Loc::t(QStringLiteral("Celle du dictionnaire (sans traduire)"))}};
    const auto offer = [&](const QString &tag, const QString &language, const QString &label) {
        if (LangRule::isMineOrLearned(language) || stored == tag)
            out << Option{tag, label};
    };
    // Each language named in its own; both Chinese scripts, so a reader of
    // traditional characters can have definitions in them.
    offer(QStringLiteral("fr"), QStringLiteral("fr"), QStringLiteral("Français"));
    offer(QStringLiteral("en"), QStringLiteral("en"), QStringLiteral("English"));
    offer(QStringLiteral("zh-Hans"), QStringLiteral("zh"), QStringLiteral("简体中文"));
    offer(QStringLiteral("zh-Hant"), QStringLiteral("zh"), QStringLiteral("繁體中文"));
    return out;
}

QString DefLangOptions::key(const QString &code)
{
    return QStringLiteral("defLang.") + code;
}

QString DefLangOptions::stored(const QString &code)
{
    const QString value = Platform::get().defaults->string(key(code));
    return value.isEmpty() ? QStringLiteral("auto") : value;
}

void DefLangOptions::store(const QString &code, const QString &tag)
{
    Platform::get().defaults->setString(key(code), tag);
}
