#pragma once

#include "lookupports.h"

#include <QPointF>

class Lookup;

// One pass of the pointer-rest tick every 30 ms: decides whether the pointer
// has come to rest on something to read and starts one screen read there;
// then takes the read's answer to the bubble.
class HoverTick
{
public:
    static constexpr qint64 kIntervalMs = 30;
    static constexpr qint64 kGiveUpMs = 4000;
    static constexpr double kMoveSlop = 1.5;
    static constexpr double kSamePoint = 2.0;
    static constexpr double kKeepRadius = 14.0;
    static constexpr double kResultDrift = 8.0;
    static constexpr double kOwnMargin = 4.0;
    static constexpr double kNoScreenScale = 2.0;

    explicit HoverTick(Lookup &lookup) : m_lookup(lookup) {}

    void tick();
    void handleResult(const ReadAnswer &answer, QPointF readPoint);

    bool ownWindowAtPoint(QPointF p) const;
    bool pointerInBubble(QPointF p, QPointF anchor) const;
    double scaleAt(QPointF p) const;
    void showLanguageHint(std::optional<QString> lang);

private:
    void startRead(QPointF p, bool holdDown);
    // One more pass when the rest delay after the latest movement is due, so
    // a rest is read then rather than up to one interval later.
    void passWhenRestIsDue(qint64 delayMs);

    Lookup &m_lookup;
    quint64 m_moves = 0;
};
