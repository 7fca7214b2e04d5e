#pragma once

#include "lookupports.h"

#include <atomic>
#include <memory>

// The X11 PRIMARY selection: whatever the user last selected in any
// application, read without sending that application a keystroke. Its
// change count moves each time the selection changes hands (the toolkit
// follows the owner through XFixes). A selection the program itself holds
// is not another application's and is never read. Made on the main thread.
class PrimarySelection : public SelectionSource
{
public:
    PrimarySelection();

    std::optional<QString> selectedText(QPointF point) const override;
    std::optional<quint64> changeCount() const override;

private:
    std::shared_ptr<std::atomic<quint64>> m_changes = std::make_shared<std::atomic<quint64>>(0);
    bool m_tracked = false;
};
