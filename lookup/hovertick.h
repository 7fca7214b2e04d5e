#pragma once

#include "lookupports.h"

#include <QDateTime>
#include <QPointF>
#include <QRectF>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Lookup;

// One pass of the pointer-rest tick every 30 ms while the pointer moves or
// something is pending: decides whether the pointer has come to rest on
// something to read and starts one screen read there; then takes the read's
// answer to the bubble. Once the pointer rests and nothing is pending, it
// says so (`idle`), so its passes can stop until the pointer moves again.
class HoverTick
{
public:
    static constexpr qint64 kIntervalMs = 30;
    // How long the passes go on while a read is out and nothing else is
    // pending; then they rest until the pointer moves. The read itself is
    // never given up: its answer comes when it comes, and shows while the
    // pointer still rests where it was taken.
    static constexpr qint64 kReadWaitMs = 4000;
    static constexpr double kMoveSlop = 1.5;
    static constexpr double kSamePoint = 2.0;
    static constexpr double kKeepRadius = 14.0;
    static constexpr double kResultDrift = 8.0;
    static constexpr double kOwnMargin = 4.0;
    static constexpr double kNoScreenScale = 2.0;
    static constexpr qint64 kSelectionHoldMs = 1500;
    // How far around the bubble the pointer still counts as on its way in.
    static constexpr double kZoneMargin = 40.0;
    // The band along the line being read that the zone leaves free: half the
    // gap between the word and the bubble, at least kLineClear (a hand's
    // wobble while moving along the line) and at most kLineReach (half a
    // tall line) from the point read.
    static constexpr double kLineClear = 6.0;
    static constexpr double kLineReach = 16.0;
    // While the passes are stopped, a move the monitor timed after the pass
    // before puts the rest off without a pass, but for this long at most
    // after the pass before, so that moves too small to count do not put it
    // off for long.
    static constexpr qint64 kRestCheckMs = 250;
    // A pointer in motion has the reader prepare for a read where it is at
    // most this often, and at the first move after each rest read.
    static constexpr qint64 kPrepareEveryMs = 250;

    explicit HoverTick(Lookup &lookup) : m_lookup(lookup) {}

    void tick();
    // After the latest pass: the pointer rests and nothing waits for a pass
    // (no read out, no rest still to time, no selection hold running out).
    bool idle() const { return m_idle; }
    // After the latest pass: the pointer moves and its rest is all that is
    // pending (nothing shown, no read out, no hold), while the desktop's
    // input monitor times every move. The regular passes may then stop: the
    // rest timer runs a pass when the latest move's rest is due, and each
    // such pass times the next from the monitor's latest move.
    bool restTimed() const { return m_restTimed; }
    // Called when a rest is due; true when it ran a pass itself (the regular
    // passes had stopped and now start again), false when this tick is to
    // run the pass.
    void setPassWaker(std::function<bool()> wake) { m_passWaker = std::move(wake); }
    void handleResult(const ReadAnswer &answer, QPointF readPoint);

    bool ownWindowAtPoint(QPointF p) const;
    bool pointerInBubble(QPointF p, QPointF anchor) const;
    // Whether `p` lies in the zone of a bubble of frame `f` (screen
    // coordinates, y downwards) showing the word read at `anchor`.
    static bool inBubbleZone(QPointF p, QPointF anchor, const QRectF &f);
    // Whether `p` lies in the band along the line being read that the zone
    // leaves free, on the bubble's side of the point read and across the
    // zone's width. A pointer crosses it on its way from the word into the
    // bubble, and slants across it when the bubble's body lies to the side:
    // moving there keeps the bubble; a rest there reads the line, and that
    // read replaces or closes the bubble.
    static bool inLineBand(QPointF p, QPointF anchor, const QRectF &f);
    double scaleAt(QPointF p) const;
    void showLanguageHint(std::optional<QString> lang);

private:
    // The live bubble's frame while it is on screen.
    std::optional<QRectF> shownFrame() const;
    bool pointerInLineBand(QPointF p, QPointF anchor) const;
    void pass(const QDateTime &now);
    bool nothingPending(const QDateTime &now) const;
    bool onlyRestPending() const;
    void startRead(QPointF p, bool holdDown, const QDateTime &now);
    // A rest at `p` while a read is out: that read no longer matters when
    // its answer would not be shown at `p`; it is set aside (told it is
    // superseded, its answer dropped) and true returned, so that a newer
    // read starts at once instead of waiting for it.
    bool setReadAside(QPointF p);
    // A read's answer came, whether shown or not: the passes, if they
    // stopped, run again for a rest that waited for it.
    void readEnded();
    // One more pass when the rest delay after the latest movement is due, so
    // a rest is read then rather than up to one interval later.
    void passWhenRestIsDue(const QDateTime &now, qint64 delayMs);
    void armRestTimer(qint64 ms);
    void restTimerFired();

    Lookup &m_lookup;
    QDateTime m_restDue;        // when the latest movement's rest is due
    bool m_restTimerOut = false; // the rest timer is set
    bool m_idle = false;
    bool m_restTimed = false;
    bool m_movesTimed = false;    // the latest pass's pointer came with its move's time
    QDateTime m_previousPass;     // when the latest pass ran
    QDateTime m_lastPrepare;      // when the reader last prepared for a read
    QPointF m_readPoint;          // where the read out was taken
    std::shared_ptr<std::atomic<bool>> m_readSuperseded; // the read out's flag
    std::function<bool()> m_passWaker;
};
