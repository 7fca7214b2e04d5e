#pragma once

#include "../clipboard.h"

// The CLIPBOARD selection of the desktop, through QClipboard.
class SystemClipboard : public Clipboard
{
public:
    void setText(const QString &text) override;
    QString text() const override;
};
