#pragma once

#include "lookupports.h"

// The text selected in the element under a point, through the desktop's
// accessibility interface, asked on the hover read's thread (libatspi
// serves one thread). The caller waits at most `kWaitMs`; a late answer is
// dropped.
class AccessibleSelection : public SelectionSource
{
public:
    static constexpr int kWaitMs = 400;

    std::optional<QString> selectedText(QPointF point) const override;
    // Accessibility does not tell when a selection changes hands.
    std::optional<quint64> changeCount() const override { return std::nullopt; }
};
