#pragma once

#include "hovertexthost.h"

#include <functional>

class Lookup;

// The readable texts of the bubbles (the sentence view among them) open
// their words and selections through the program's lookup, in place of the
// bubble that shows them. The lookup is asked for at each call, since the
// program may replace it.
class LookupTextHost : public HoverTextHost
{
public:
    // The program's shared lookup.
    LookupTextHost();
    explicit LookupTextHost(std::function<Lookup &()> lookup) : m_lookup(std::move(lookup)) {}

    void lookupWord(const QString &word) override;
    void lookupText(const QString &text) override;
    void showTextBubble(const QString &text, QPoint globalPos) override;
    std::optional<QString> openSentenceKey() const override;
    // Keeps the word as the chosen translation of the open sentence, in the
    // sentence's language, with its line as context, through the kept-word
    // store the program registered.
    bool keepForSentence(const QString &word) override;
    // Keeps the structure with the word result on screen (its sentence as
    // context), or with the open sentence's first 40 characters.
    bool keepStructure(const QString &structure) override;
    void clearAnchor() override;

private:
    std::function<Lookup &()> m_lookup;
};
