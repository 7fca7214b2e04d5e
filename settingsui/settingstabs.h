#pragma once

#include <QList>
#include <QString>
#include <optional>

class UserDefaults;

// The settings window's tabs. The numbers are what "settingsTab" stores and
// what callers pass to open a tab, so they never change, and they are not in
// display order: Highlights came after the others and took 6.
enum class SettingsTab : int { General = 0, Languages = 1, Words = 2, AI = 3, Account = 4, Highlights = 6 };

struct SettingsTabInfo
{
    SettingsTab tab;
    QString label; // French, through Loc::t when shown
    QString icon;  // the icon theme's name
};

namespace SettingsTabs {

inline const QString kStoredKey = QStringLiteral("settingsTab");

// The tabs in display order.
const QList<SettingsTabInfo> &all();
// The tab carrying `tag`, none when no tab does.
std::optional<SettingsTab> fromTag(qint64 tag);
// Its place in display order, -1 when no tab carries `tag`.
int indexOf(qint64 tag);
// The tag chosen last: 0 (General) when nothing is stored.
qint64 stored(const UserDefaults &defaults);
void store(UserDefaults &defaults, qint64 tag);

} // namespace SettingsTabs
