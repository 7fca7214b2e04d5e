/*
 * Moves bubbles between the states that the shared LookupState records: live (`panel`), held in
 * place (`pinned`, plus `clickLocked` when a click did it) and detached (its id in `detached`).
 * Navigation pushes onto `history` and goBack pops from it, both ending in the show methods with
 * the place kept. A press stores its position in `bubbleDown`, which releaseSelects measures from,
 * so the press must be handled before its release.
 */
#include "bubblepresenter.h"

#include "clock.h"
#include "lookup.h"
#include "sensematching.h"
#include "textrouter.h"

#include <cmath>

// The bubbles on screen as the user handles them: back to the one before,
// pinned by a click or aside for an AI question, closed, and the clicks and
// selections made in them.
void BubblePresenter::applyPinNext()
{
    LookupState &s = m_lookup.state();
    if (!s.pinNext)
        return;
    // The request is used up here, so it pins one bubble and not the ones after it.
    s.pinNext = false;
    s.pinned = true;
    if (s.panel && m_lookup.services().panels)
        m_lookup.services().panels->markPinned(*s.panel);
}

void BubblePresenter::showNavigated(const HoverResult &result)
{
    LookupState &s = m_lookup.state();
    // The bubble on screen, a sentence included, is what Back returns to.
    if (s.currentShown)
        s.history.append(*s.currentShown);
    showResult(result, true, s.lastPoint);
}

void BubblePresenter::goBack()
{
    LookupState &s = m_lookup.state();
    if (s.history.isEmpty())
        return;
    // Taken off the history by value, since the entry must outlive its place in the list. An entry
    // without a result is a sentence bubble, rebuilt from its stored texts.
    const ShownBubble previous = s.history.takeLast();
    if (previous.result)
        showResult(*previous.result, true, s.lastPoint);
    else
        showSentenceBubble(previous.sentence, s.lastPoint, true, previous.fullLine, previous.paragraph);
}

void BubblePresenter::clickLock()
{
    LookupState &s = m_lookup.state();
    // A bubble pinned by other means returns here too, so `clickLocked` is set only when the click
    // itself did the pinning.
    if (!s.panel || s.pinned)
        return;
    if (m_lookup.services().panels)
        m_lookup.services().panels->markPinned(*s.panel);
    s.clickLocked = s.panel;
    s.pinned = true;
    m_lookup.log(QStringLiteral("orlyn épinglée (clic)"));
}

void BubblePresenter::detach()
{
    LookupState &s = m_lookup.state();
    if (!s.panel)
        return;
    if (m_lookup.services().panels) {
        m_lookup.services().panels->markDetached(*s.panel);
        m_lookup.services().panels->addControls(*s.panel, QString());
    }
    // The id goes into `detached` before `panel` is reset, while it can still be read.
    // `shownPanel` is left alone, so shownBubble keeps finding this bubble through the list.
    s.detached.append(*s.panel);
    s.panel.reset();
    s.anchor.reset();
    s.currentKey.reset();
    s.pinned = false;
    s.clickLocked.reset();
}

void BubblePresenter::pinForAnalysis()
{
    LookupState &s = m_lookup.state();
    const LookupServices &svc = m_lookup.services();
    if (!s.panel || !svc.panels || !svc.pointer || !svc.panels->isVisible(*s.panel))
        return;
    const std::optional<QRectF> f = svc.panels->frame(*s.panel);
    // The frame is widened by 8 on each side: one spanning 100 to 300 across accepts a pointer
    // from 92 to 308.
    if (!f || !f->adjusted(-8, -8, 8, 8).contains(svc.pointer->state().pos))
        return;
    detach();
    m_lookup.log(QStringLiteral("orlyn épinglée (analyse IA)"));
}

std::optional<quint64> BubblePresenter::shownBubble() const
{
    const LookupState &s = m_lookup.state();
    // With `shownPanel` 7 and `panel` 9, the answer is 7 only if 7 is in `detached`.
    if (!s.shownPanel || (s.panel != s.shownPanel && !s.detached.contains(*s.shownPanel)))
        return std::nullopt;
    return s.shownPanel;
}

void BubblePresenter::closePinned(quint64 panelId)
{
    LookupState &s = m_lookup.state();
    // An empty `panel` equals no id, so with no live bubble this falls through to the detached
    // list.
    if (s.panel == panelId) {
        m_lookup.closeBubble(true);
        return;
    }
    s.detached.removeAll(panelId);
    if (m_lookup.services().panels)
        m_lookup.services().panels->close(panelId);
}

void BubblePresenter::removeClosed(quint64 panelId)
{
    LookupState &s = m_lookup.state();
    if (s.panel == panelId)
        m_lookup.closeBubble(true);
    else
        s.detached.removeAll(panelId);
}

void BubblePresenter::pressed(quint64 panelId, QPointF p)
{
    LookupState &s = m_lookup.state();
    // Stored for detached bubbles too, as releaseSelects does not ask which bubble was pressed.
    s.bubbleDown = p;
    if (s.panel == panelId && !s.pinned)
        clickLock();
}

bool BubblePresenter::releaseSelects(QPointF p, int clicks) const
{
    constexpr double kClickSlop = 4.0;
    const QPointF d = p - m_lookup.state().bubbleDown;
    // A move of 3 across and 3 down is about 4.24 and counts as a selection; 4 straight across
    // does not. A second click counts without any movement.
    return clicks >= 2 || std::hypot(d.x(), d.y()) > kClickSlop;
}

void BubblePresenter::lookupOwnSelection(quint64 panelId, const QString &text, QPointF p)
{
    LookupState &s = m_lookup.state();
    // The sentence bubble looks up its own words.
    if (s.panel == panelId && s.sentenceBubble)
        return;
    const QString trimmed = SenseMatching::trimPunctuation(text);
    if (trimmed.isEmpty() || trimmed.size() > kOwnSelectionLimit)
        return;
    const QDateTime now = m_lookup.services().clock->now();
    // A repeat within a second is dropped before the stored time is updated, so the second runs
    // from the last accepted selection.
    if (trimmed == s.lastBubbleSel && s.lastBubbleSelTime.isValid() && s.lastBubbleSelTime.msecsTo(now) < 1000)
        return;
    s.lastBubbleSel = trimmed;
    s.lastBubbleSelTime = now;
    // Its length only: what the user selects is theirs.
    m_lookup.log(QStringLiteral("sélection dans la orlyn (%1 caractères)").arg(trimmed.size()));
    // A short text gets its mini card where it was selected; a longer one a bubble.
    const auto &miniCard = m_lookup.services().miniCard;
    if (miniCard && miniCard(trimmed, s.currentResult ? s.currentResult->context : QString(), p))
        return;
    m_lookup.router().showTextBubble(trimmed, true, QString(), QString(), p);
}
