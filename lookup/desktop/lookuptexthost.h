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
    // Keeping a word with a sentence belongs to the sentence's own store,
    // which is not here yet: nothing is kept.
    bool keepForSentence(const QString &word) override;
    void clearAnchor() override;
};
