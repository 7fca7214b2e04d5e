/*
 * Refuses invalid addresses; otherwise the desktop's answer is the result.
 */
#include "desktopurlopener.h"

#include <QDesktopServices>

bool DesktopUrlOpener::open(const QUrl &url)
{
    return url.isValid() && QDesktopServices::openUrl(url);
}
