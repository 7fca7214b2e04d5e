/*
 * Decides which language a text is translated into and which of several translations is shown. The
 * answers come from the interface language in Loc and the modes in Settings, read again at each
 * call, so a changed setting counts from the next one. Codes are cut to their base before being
 * compared with learned languages, while translations are looked up under fuller codes such as
 * zh-Hant.
 */
#include "langrule.h"

#include "hantcache.h"
#include "loc.h"
#include "settings.h"

const QStringList &LangRule::codes()
{
    // The order matters: learnedLanguages() keeps it, so targetLang() prefers the earliest learned
    // code.
    static const QStringList c{QStringLiteral("zh"), QStringLiteral("fr"), QStringLiteral("en"), QStringLiteral("th"),
                               QStringLiteral("ja"), QStringLiteral("ru"), QStringLiteral("pl")};
    return c;
}

const QHash<QString, QString> &LangRule::nativeNames()
{
    static const QHash<QString, QString> n{
        {QStringLiteral("zh"), QStringLiteral("中文")},    {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("en"), QStringLiteral("English")}, {QStringLiteral("th"), QStringLiteral("ไทย")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},  {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("pl"), QStringLiteral("Polski")}};
    return n;
}

QString LangRule::baseCode(const QString &code)
{
    // Both scripts fold into one language: "zh-Hant" gives "zh", as "en-US" gives "en".
    if (code.startsWith(u"zh"))
        return QStringLiteral("zh");
    return code.left(2);
}

bool LangRule::isLearned(const QString &code)
{
    const Setting<qint64> *mode = Settings::shared().modeField(code);
    // A code without a mode field counts as not learned, and so does mode 2; other values count as
    // learned.
    return mode && mode->get() != 2;
}

QStringList LangRule::learnedLanguages()
{
    QStringList out;
    for (const QString &c : codes())
        if (isLearned(c))
            out << c;
    return out;
}

QString LangRule::myLang()
{
    return Loc::lang();
}

QString LangRule::myContentLang()
{
    return Loc::contentLang(Loc::lang());
}

bool LangRule::isMineOrLearned(const QString &code)
{
    const QString base = baseCode(code);
    return base == Loc::lang() || isLearned(base);
}

QStringList LangRule::filterMineOrLearned(const QStringList &list)
{
    QStringList out;
    for (const QString &c : list)
        if (isMineOrLearned(c))
            out << c;
    return out;
}

std::optional<QString> LangRule::targetLang(const QString &textLang)
{
    const QString mine = myContentLang();
    const QString textBase = baseCode(textLang);
    if (baseCode(mine) != textBase)
        return mine;
    // The text is already in the reader's language, so it goes to the first learned language that
    // differs. With French as the interface language and English and Polish learned, a French text
    // gives "en"; with only French learned, there is no target.
    for (const QString &c : learnedLanguages()) {
        if (c == textBase)
            continue;
        return c == u"zh" ? Loc::contentLang(c) : c;
    }
    return std::nullopt;
}

QString LangRule::shownTranslation(const QString &key, const QString &text)
{
    // Word lists give some Chinese words in traditional forms under either
    // script (teacher: 師): shown in the reader's script, the one the
    // interface writes or the one chosen for reading Chinese, wherever
    // they are shown or written.
    if (!key.startsWith(QLatin1String("zh")))
        return text;
    // The key's own script does not decide: a "zh-Hans" entry still becomes traditional for a
    // zh-Hant reader.
    return Settings::shared().chineseScript() == u"zh-Hant" ? HantCache::toTraditional(text)
                                                            : HantCache::toSimplified(text);
}

QString LangRule::pickTranslation(const QHash<QString, QString> &d, const QString &fallback)
{
    // A missing key yields an empty string, so it is passed over just like an empty translation.
    auto at = [&d](const QString &key) { return shownTranslation(key, d.value(key)); };
    for (const QString &key : {myContentLang(), Loc::lang(), QStringLiteral("choisie")})
        if (const QString v = at(key); !v.isEmpty())
            return v;
    // Reached when the preferred keys gave nothing. Both Chinese keys pass or fail the filter
    // together, since it compares base codes, and simplified is tried first. A translation in a
    // language neither used nor learned is skipped even if it is the only one; the fallback is
    // then returned unconverted.
    for (const char *code : {"fr", "en", "zh-Hans", "zh-Hant", "th", "ja", "ru", "pl"}) {
        const QString c = QString::fromLatin1(code);
        if (!isMineOrLearned(c))
            continue;
        if (const QString v = at(c); !v.isEmpty())
            return v;
    }
    return fallback;
}

QString LangRule::summaryText()
{
    auto name = [](const QString &code) { return nativeNames().value(code, code); };
    const QString mine = Loc::lang();
    const QStringList learned = learnedLanguages();

    QStringList learnedNames;
    for (const QString &c : learned)
        learnedNames << name(c);

    // The interface language comes first and is not repeated when it is also learned: French with
    // French and English learned lists French, English.
    QStringList targets{mine};
    for (const QString &c : learned)
        if (!targets.contains(c))
            targets << c;
    QStringList targetNames;
    for (const QString &c : targets)
        targetNames << name(c);

    return Loc::t(QStringLiteral("Ma langue")) + QStringLiteral(" : ") + name(mine) + QStringLiteral("  ·  ")
           + Loc::t(QStringLiteral("J'apprends")) + QStringLiteral(" : ")
           + (learnedNames.isEmpty() ? QStringLiteral("—") : learnedNames.join(QStringLiteral(", ")))
           + QStringLiteral("  →  ") + Loc::t(QStringLiteral("Orlyn traduit seulement vers")) + QStringLiteral(" : ")
           + targetNames.join(QStringLiteral(", "));
}
