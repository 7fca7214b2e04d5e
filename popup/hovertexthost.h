#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <optional>

// What the readable texts of the program's panels ask of the lookup and of
// the sentence bubble: open a word or a selection, and keep a word through a
// keeping link as a translation of the open sentence. The lookup registers
// it; without one these actions do nothing.
class HoverTextHost
{
public:
    virtual ~HoverTextHost() = default;

    virtual void lookupWord(const QString &word) = 0;
    virtual void lookupText(const QString &text) = 0;
    // A selection sent to the bubble, with the pointer's screen position.
    virtual void showTextBubble(const QString &text, QPoint globalPos) = 0;
    // The text the open sentence's translation is stored under; none when
    // no sentence is open.
    virtual std::optional<QString> openSentenceKey() const = 0;
    // Keeps the word as a chosen translation of the open sentence; false
    // when the store did not keep it.
    virtual bool keepForSentence(const QString &word) = 0;
    // Keeps a sentence structure met in an answer, with the word the bubble
    // shows, or else with the open sentence; false when there is neither or
    // the store did not keep it.
    virtual bool keepStructure(const QString &structure) = 0;
    // A popover opened: the bubble's pointer anchor no longer applies.
    virtual void clearAnchor() = 0;

    static void install(std::shared_ptr<HoverTextHost> host);
    static HoverTextHost *get();
};
