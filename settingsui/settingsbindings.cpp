#include "settingsbindings.h"

#include "settings.h"

#include <algorithm>

void SettingsBindings::setMinHeight(double value)
{
    Settings &s = Settings::shared();
    s.minHeightPct.set(std::min(value, s.maxHeightPct.get()));
}

void SettingsBindings::setMaxHeight(double value)
{
    Settings &s = Settings::shared();
    s.maxHeightPct.set(std::max(value, s.minHeightPct.get()));
}

void SettingsBindings::setInterfaceLanguage(const QString &code)
{
    Settings &s = Settings::shared();
    s.uiLang.set(code);
    s.applyLanguageDefaults(code);
}
