#pragma once

// The Words tab in a window of its own, until the settings window hosts it.
namespace WordsSettingsWindow {
void show();
}
