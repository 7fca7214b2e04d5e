#pragma once

#include "hoverresult.h"
#include "lookupports.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

class TranslationModel;

// One bubble as the back action finds it again: a looked-up result, or a
// sentence with the line and paragraph it came from.
struct ShownBubble
{
    std::optional<HoverResult> result;
    QString sentence;
    QString fullLine;
    QString paragraph;
    // The sentence's own language, as the sentence bubble was given it.
    QString language;
    bool operator==(const ShownBubble &) const = default;
};

// What the pointer-rest tick, the bubble on screen and its history share.
// One instance, owned by `Lookup`; main thread only.
struct LookupState
{
    using PanelId = PanelHost::PanelId;

    // The live bubble (the one that follows the pointer).
    std::optional<PanelId> panel;
    QPointF lastMouse;
    QDateTime lastMoveTime;
    // Where the last hover read started; none forces the next read.
    std::optional<QPointF> lastLookupPoint;
    bool lastModifierHeld = false;
    bool busy = false;
    QDateTime busySince;
    quint64 lookupGen = 0;
    // Generation of a read given up while still running, until it answers.
    std::optional<quint64> abandonedGen;
    // The point the live bubble belongs to; none leaves it when the pointer goes.
    std::optional<QPointF> anchor;
    std::optional<QString> currentKey;
    std::optional<std::pair<QString, QString>> currentSpeech; // (text, language)
    std::weak_ptr<TranslationModel> currentModel;
    bool warnedScreen = false;
    QList<ShownBubble> history;
    std::optional<HoverResult> currentResult;
    // What the bubble on screen shows, pushed onto `history` by a navigation.
    std::optional<ShownBubble> currentShown;
    QPointF lastPoint;
    QSet<QString> hintedLangs;
    // The bubble that a click inside it locked in place.
    std::optional<PanelId> clickLocked;
    bool pinned = false;
    QList<PanelId> detached;
    bool pinNext = false;
    bool sentenceBubble = false;
    // The panel of the bubble shown last (a word's, a sentence's or a word
    // list's), live or detached since: asking the AI pins it aside, and it is
    // still the bubble the user reads. `BubblePresenter::shownBubble` tells
    // whether it is still on screen.
    std::optional<PanelId> shownPanel;
    bool selectionHold = false;
    QDateTime selectionHoldTime;
    // Generation of text lookups: a slow one is dropped once a newer one started.
    quint64 textGen = 0;
    // Where the last press inside a bubble was.
    QPointF bubbleDown;
    // The last text selected inside a bubble and when, so one selection is looked up once.
    QString lastBubbleSel;
    QDateTime lastBubbleSelTime;
};
