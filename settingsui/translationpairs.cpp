/*
 * Derives from the settings which source and target pairs need checking, and words a pair and its
 * result for display. toCheck() reads the settings afresh at each call, so its list goes stale
 * once a language or direction changes.
 */
#include "translationpairs.h"

#include "langrule.h"
#include "langs.h"
#include "loc.h"
#include "settings.h"

QList<TranslationPairs::Pair> TranslationPairs::toCheck()
{
    const Settings &s = Settings::shared();
    QList<Pair> pairs;
    const auto append = [&pairs](const Pair &p) {
        if (!pairs.contains(p))
            pairs << p;
    };
    for (const QString &source : QStringList{QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("th")})
        if (LangRule::isLearned(source))
            for (const QString &target : s.translationTargets(source))
                append({source, target});
    // Chinese stands apart because its source code depends on the script: 2 in zhScript gives
    // zh-Hant, any other value zh-Hans. Each target needs its switch on and its language mine or
    // learned.
    if (LangRule::isLearned(QStringLiteral("zh"))) {
        const QString source = s.zhScript.get() == 2 ? QStringLiteral("zh-Hant") : QStringLiteral("zh-Hans");
        if (s.zhToFR.get() && LangRule::isMineOrLearned(QStringLiteral("fr")))
            append({source, QStringLiteral("fr")});
        if (s.zhToTH.get() && LangRule::isMineOrLearned(QStringLiteral("th")))
            append({source, QStringLiteral("th")});
    }
    return pairs;
}

QString TranslationPairs::label(const Pair &pair)
{
    return Langs::badge(pair.first).value_or(pair.first) + QStringLiteral(" → ")
           + Langs::badge(pair.second).value_or(pair.second);
}

QString TranslationPairs::status(bool installed)
{
    if (installed)
        return QStringLiteral("✅ ") + Loc::t(QStringLiteral("prête"));
    return QStringLiteral("✖︎ ") + Loc::t(QStringLiteral("non disponible"));
}
