#pragma once

#include "regiontextsink.h"

#include <functional>

class Lookup;

// The text read in a chosen screen region, handed to the lookup: the word
// bubble or the sentence bubble, pinned. The lookup is asked for at each
// call, since the program may replace it. Main thread.
class LookupRegionSink : public RegionTextSink
{
public:
    explicit LookupRegionSink(std::function<Lookup &()> lookup) : m_lookup(std::move(lookup)) {}

    void closeUnpinnedBubble() override;
    void closeBubbleAndPinNext() override;
    void lookupText(const QString &word, QPointF start) override;
    void showSentenceBubble(const QString &text, const QString &line, QPointF start) override;
    void toast(const QString &message) override;

private:
    std::function<Lookup &()> m_lookup;
};
