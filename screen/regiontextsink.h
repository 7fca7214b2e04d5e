#pragma once

#include <QPointF>
#include <QString>
#include <memory>

// Where the text read in a chosen screen region goes: the word lookup or the
// sentence bubble of the lookup orchestration, which registers itself here.
class RegionTextSink
{
public:
    virtual ~RegionTextSink() = default;
    // Closes the bubble on screen unless it is pinned (a capture begins).
    virtual void closeUnpinnedBubble() = 0;
    // Closes the bubble on screen, pinned or not, and pins the next one.
    virtual void closeBubbleAndPinNext() = 0;
    // The word bubble, beside `start` (where the pointer was when the
    // capture began).
    virtual void lookupText(const QString &word, QPointF start) = 0;
    // `line` the recognised line around the pointer as the sentence's
    // context; `start` where the pointer was when the capture began
    // (desktop coordinates, origin top-left).
    virtual void showSentenceBubble(const QString &text, const QString &line, QPointF start) = 0;
    virtual void toast(const QString &message) = 0;

    // The sink the lookup orchestration registered; null before. Any thread.
    static std::shared_ptr<RegionTextSink> installed();
    static void install(std::shared_ptr<RegionTextSink> sink);
};
