#pragma once

#include <optional>

// The settings window's fixed size: a constant width, and a height that
// makes room for the update banner but always fits the screen's free area.
namespace SettingsWindowSize {

inline constexpr int kWidth = 680;
inline constexpr int kHeight = 732;
inline constexpr int kBannerHeight = 60;
// Kept free between the window and the edges of the screen's free area.
inline constexpr int kScreenMargin = 40;
// The cap when no screen is known.
inline constexpr int kNoScreenCap = 860;

// `availableHeight`: the height of the primary screen's area free of panels,
// none without a screen.
int height(bool bannerShown, std::optional<int> availableHeight);

} // namespace SettingsWindowSize
