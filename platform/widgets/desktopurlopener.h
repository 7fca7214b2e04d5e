#pragma once

#include "../urlopener.h"

// Addresses go to the desktop's handler for their scheme (xdg-open, the
// portal, the configured mail program).
class DesktopUrlOpener : public UrlOpener
{
public:
    bool open(const QUrl &url) override;
};
