#pragma once

#include "lookupports.h"

// The sentence around a selection read from the screen: the accessibility
// probes on the hover read's own thread, then the recognised band when a
// recogniser is installed. Waits at most `kWaitMs` for that thread, so a
// hung reader leaves the selection alone rather than the caller stuck.
class ScreenSelectionContext : public SelectionContextReader
{
public:
    static constexpr int kWaitMs = 5000;

    SelectionAround around(const QString &selection, QPointF point) override;
};
