#pragma once

#include "hoverresult.h"

#include <QPointF>
#include <QStringList>
#include <memory>

class Lookup;
class TranslationModel;

// Turns a result into the bubble on screen: the model with its closures,
// the panel, the lookup state, the history, and the seen-word record.
class BubblePresenter
{
public:
    static constexpr qint64 kSeenDelayMs = 1200;
    static constexpr double kWordGap = 12.0;
    static constexpr double kSentenceGap = 16.0;
    static constexpr qint64 kSlowBubbleMs = 61;

    explicit BubblePresenter(Lookup &lookup) : m_lookup(lookup) {}

    // Hover results pass `keepPlace` false (a new bubble anchored at
    // `point`); every other caller passes true (same corner, history kept).
    void showResult(const HoverResult &result, bool keepPlace, QPointF point);
    void showSentenceBubble(const QString &text, QPointF point, bool keepPlace, const QString &fullLine,
                            const QString &paragraph);
    // Shows the previous result of the bubble's history.
    void goBack();
    // Pushes the result shown onto the history, then shows `result` in place.
    void showNavigated(const HoverResult &result);
    // The bubble that a click inside it locked in place.
    void clickLock();
    // Detaches the live bubble: it stays where it is and the next read opens a new one.
    void detach();
    // Detaches the live bubble when the pointer is on it, so an AI answer
    // stays on screen while the pointer moves on.
    void pinForAnalysis();
    // The bubble shown last while it is on screen, live or detached: the
    // one the keep keys and a sentence's links act on. None once it closed,
    // or when the live bubble came after it.
    std::optional<quint64> shownBubble() const;
    // A bubble that closed itself (Escape, its close button).
    void removeClosed(quint64 panelId);
    // The close button of a bubble: the live one closes by force, a
    // detached one goes.
    void closePinned(quint64 panelId);
    // A left press at `p` inside the bubble `panelId`: the live bubble, not
    // pinned yet, is click-locked.
    void pressed(quint64 panelId, QPointF p);
    // Whether a release at `p` (the `clicks`-th click of a series) ends a
    // selection inside a bubble, to be looked up a moment later.
    bool releaseSelects(QPointF p, int clicks) const;
    // Text the user selected inside the bubble `panelId`, released at `p`:
    // looked up in place, as a word or a sentence.
    void lookupOwnSelection(quint64 panelId, const QString &text, QPointF p);

    // The model a bubble of `result` would show at once, for a bubble built
    // unseen: nothing is asked of any service (its translation lines stay
    // "…") and nothing is noted.
    std::shared_ptr<TranslationModel> unseenModel(const HoverResult &result);

    static constexpr qint64 kOwnSelectionDelayMs = 80;
    static constexpr qsizetype kOwnSelectionLimit = 600;

private:
    // The model of `result`'s bubble with all that is known at once; its
    // translations are asked for unless `unseen`.
    std::shared_ptr<TranslationModel> makeModel(const HoverResult &result, bool canGoBack, bool unseen);
    // Conversion lines, the place and the encyclopedia summary of a word;
    // the summary is fetched only for a bubble the user sees.
    void fillExtras(const std::shared_ptr<TranslationModel> &model, const HoverResult &result, bool unseen);
    void setClosures(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                     const QStringList &essentials, const QString &header, const QStringList &definitionExamples);
    void applyPinNext();
    // The lines of a Chinese text: French (and Thai) as the settings say, the
    // user's own language first and labelled as theirs.
    void startChineseTranslation(const std::shared_ptr<TranslationModel> &model, const HoverResult &result,
                                 bool unseen);
    // The senses of a Chinese text in the definition language: the French
    // dictionary's where it has them, else a translation of the English ones.
    void defineChinese(const std::shared_ptr<TranslationModel> &model, const HoverResult &result, bool unseen);

    Lookup &m_lookup;
};
