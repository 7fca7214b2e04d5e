/*
 * Maps each review choice to its own user default. Loading fills in a value for absent keys, and
 * saving compares against a fresh load, so a choice equal to its fallback is not written while its
 * key is absent. The key names in load and save must therefore stay in step.
 */
#include "reviewsettings.h"

#include "userdefaults.h"

namespace {

// The fallback serves absent keys only; a stored empty string is returned as it is.
QString text(const UserDefaults &d, const char *key, const QString &fallback = {})
{
    const QString k = QString::fromLatin1(key);
    return d.contains(k) ? d.string(k) : fallback;
}

// An absent key reads as true, in line with the member defaults, so a first run shows every part
// of the card.
bool flag(const UserDefaults &d, const char *key)
{
    const QString k = QString::fromLatin1(key);
    return d.contains(k) ? d.boolean(k) : true;
}

} // namespace

bool ReviewSettings::filtered() const
{
    return conf != QLatin1String("due") || !type.isEmpty() || !source.isEmpty() || !theme.isEmpty();
}

bool ReviewSettings::anyOptionOff() const
{
    // autoTips is left out, since it hides no part of the card.
    return !(showWord && showPinyin && showMeaning && showSentence && showContext);
}

ReviewSettings ReviewSettings::load(const UserDefaults &d)
{
    ReviewSettings s;
    s.type = text(d, "reviewType");
    s.source = text(d, "reviewSource");
    s.theme = text(d, "reviewTheme");
    s.conf = text(d, "reviewConf", QStringLiteral("due"));
    s.showWord = flag(d, "reviewShowWord");
    s.showPinyin = flag(d, "reviewShowPinyin");
    s.showMeaning = flag(d, "reviewShowMeaning");
    s.showSentence = flag(d, "reviewShowSentence");
    s.showContext = flag(d, "reviewShowContext");
    s.autoTips = flag(d, "reviewAuto");
    return s;
}

void ReviewSettings::save(UserDefaults &d) const
{
    // With no key for showWord, the stored value reads true: saving true writes nothing, saving
    // false creates the key, and a later true is written because it now differs from false.
    const ReviewSettings stored = load(d);
    // Only what changed is written: each choice is its own preference.
    auto putText = [&](const char *key, const QString &now, const QString &was) {
        if (now != was)
            d.setString(QString::fromLatin1(key), now);
    };
    auto putFlag = [&](const char *key, bool now, bool was) {
        if (now != was)
            d.setBool(QString::fromLatin1(key), now);
    };
    putText("reviewType", type, stored.type);
    putText("reviewSource", source, stored.source);
    putText("reviewTheme", theme, stored.theme);
    putText("reviewConf", conf, stored.conf);
    putFlag("reviewShowWord", showWord, stored.showWord);
    putFlag("reviewShowPinyin", showPinyin, stored.showPinyin);
    putFlag("reviewShowMeaning", showMeaning, stored.showMeaning);
    putFlag("reviewShowSentence", showSentence, stored.showSentence);
    putFlag("reviewShowContext", showContext, stored.showContext);
    putFlag("reviewAuto", autoTips, stored.autoTips);
}
