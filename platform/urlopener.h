#pragma once

#include <QUrl>

// Hands an address to the desktop: a web page to the browser, a folder to the
// file manager, a "mailto:" link to the mail program.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False when the desktop has nothing that takes this address.
    virtual bool open(const QUrl &url) = 0;
};
