#pragma once

#include "storeneighbours.h"

#include <QString>

// Where a kept word was met: a short label (a video site, "Livre", "PDF",
// "Web", a messaging program or the program's own name) worked out from the
// program in front when the word is kept, and the emoji shown before it.
namespace WordPlace {
// `appId` and `title` arrive in lower case; the name as the desktop gives it.
// On this desktop `appId` is the window's class (WM_CLASS), whose parts the
// caller may join with a dot.
QString from(const QString &name, const QString &appId, const QString &title);
QString icon(const QString &place);
// The emoji, a blank and the name; the three French kinds of place are
// translated, every other label is shown as stored.
QString label(const QString &place);
} // namespace WordPlace

// The place rules as the kept-word store asks for them.
class WordPlaceRules : public PlaceRules
{
public:
    QString from(const QString &appName, const QString &appId, const QString &title) const override
    {
        return WordPlace::from(appName, appId, title);
    }
};
