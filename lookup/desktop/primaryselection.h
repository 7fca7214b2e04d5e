#pragma once

#include "lookupports.h"

// The X11 PRIMARY selection: whatever the user last selected in any
// application, read without sending that application a keystroke.
class PrimarySelection : public SelectionSource
{
public:
    std::optional<QString> selectedText() const override;
};
