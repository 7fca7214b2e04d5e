#pragma once

#include "hovertexthost.h"

// The readable texts of the bubbles (the sentence view among them) open
// their words and selections through the program's lookup, in place of the
// bubble that shows them.
class LookupTextHost : public HoverTextHost
{
public:
    void lookupWord(const QString &word) override;
    void lookupText(const QString &text) override;
    void showTextBubble(const QString &text, QPoint globalPos) override;
    std::optional<QString> openSentenceKey() const override;
    // Keeps the word as the chosen translation of the open sentence, in the
    // sentence's language, with its line as context, through the kept-word
    // store the program registered.
    bool keepForSentence(const QString &word) override;
    void clearAnchor() override;
};
