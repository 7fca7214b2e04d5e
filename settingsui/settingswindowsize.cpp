/*
 * Adds the banner to the base height, then caps the sum: 792 wanted becomes 760 with 800 free.
 */
#include "settingswindowsize.h"

#include <algorithm>

int SettingsWindowSize::height(bool bannerShown, std::optional<int> availableHeight)
{
    const int wanted = kHeight + (bannerShown ? kBannerHeight : 0);
    if (!availableHeight)
        return std::min(wanted, kNoScreenCap);
    return std::max(0, std::min(wanted, *availableHeight - kScreenMargin));
}
