#include "settingstabs.h"

#include "userdefaults.h"

const QList<SettingsTabInfo> &SettingsTabs::all()
{
    static const QList<SettingsTabInfo> tabs{
        {SettingsTab::General, QStringLiteral("Général"), QStringLiteral("preferences-system")},
        {SettingsTab::Languages, QStringLiteral("Langues"), QStringLiteral("preferences-desktop-locale")},
        {SettingsTab::Words, QStringLiteral("Mots"), QStringLiteral("starred")},
        {SettingsTab::Highlights, QStringLiteral("Surlignés"), QStringLiteral("format-text-highlight")},
        {SettingsTab::AI, QStringLiteral("IA"), QStringLiteral("system-run")},
        {SettingsTab::Account, QStringLiteral("Compte"), QStringLiteral("user-info")},
    };
    return tabs;
}

std::optional<SettingsTab> SettingsTabs::fromTag(qint64 tag)
{
    for (const SettingsTabInfo &t : all())
        if (int(t.tab) == tag)
            return t.tab;
    return std::nullopt;
}

int SettingsTabs::indexOf(qint64 tag)
{
    const QList<SettingsTabInfo> &tabs = all();
    for (int i = 0; i < tabs.size(); ++i)
        if (int(tabs.at(i).tab) == tag)
            return i;
    return -1;
}

qint64 SettingsTabs::stored(const UserDefaults &defaults)
{
    return defaults.integer(kStoredKey);
}

void SettingsTabs::store(UserDefaults &defaults, qint64 tag)
{
    defaults.setInteger(kStoredKey, tag);
}
