#pragma once

#include <QString>

// Rules between a settings control and the settings it writes, shared by the
// settings window's tabs.
namespace SettingsBindings {

// The bubble's lowest and highest heights, as fractions of the screen: the
// one set never crosses the other (they may meet).
void setMinHeight(double value);
void setMaxHeight(double value);

// A new interface language: stored, the definition language of every
// learned language goes back to automatic, and the switches that lead into
// the new language are turned on.
void setInterfaceLanguage(const QString &code);

} // namespace SettingsBindings
