/*
 * Turns each call on the sink into one readable line of a single list, so a test can check order
 * and content together with one comparison.
 */
#pragma once

// Records where the text of a region went, in order.

#include "regiontextsink.h"

#include <QStringList>

class RecordingRegionSink : public RegionTextSink
{
public:
    QStringList calls;
    // Overwritten by the two calls that carry a point, so it holds the latest one.
    QPointF start;

    void closeUnpinnedBubble() override { calls << QStringLiteral("close unpinned"); }
    void closeBubbleAndPinNext() override { calls << QStringLiteral("close, pin next"); }
    void lookupText(const QString &word, QPointF from) override
    {
        calls << QStringLiteral("word: ") + word;
        start = from;
    }
    void showSentenceBubble(const QString &text, const QString &line, QPointF from) override
    {
        calls << QStringLiteral("sentence: %1 | %2").arg(text, line);
        start = from;
    }
    void toast(const QString &message) override { calls << QStringLiteral("toast: ") + message; }
};
