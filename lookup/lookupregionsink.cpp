/*
 * Passes each request straight to the lookup that `m_lookup()` returns at that moment, keeping no
 * state of its own.
 */
#include "lookupregionsink.h"

#include "bubblepresenter.h"
#include "lookup.h"
#include "textrouter.h"

void LookupRegionSink::closeUnpinnedBubble()
{
    m_lookup().closeBubble(false);
}

void LookupRegionSink::closeBubbleAndPinNext()
{
    Lookup &lookup = m_lookup();
    lookup.state().pinned = false;
    lookup.closeBubble(true);
    // Raised after the close, so nothing the close does to the state can undo it.
    lookup.state().pinNext = true;
}

void LookupRegionSink::lookupText(const QString &word, QPointF start)
{
    Lookup &lookup = m_lookup();
    // The entry is shown where the lookup places what it finds.
    lookup.state().lastPoint = start;
    lookup.router().lookupText(word, false, QString());
}

void LookupRegionSink::showSentenceBubble(const QString &text, const QString &line, QPointF start)
{
    // Only the line is known as context here, so the paragraph stays empty.
    m_lookup().bubbles().showSentenceBubble(text, start, false, line, QString());
}

void LookupRegionSink::toast(const QString &message)
{
    m_lookup().toast(message);
}
