#pragma once

#include <QString>

// What the AI prompts borrow from other subsystems: the work being read, the
// related-words request, the place instruction. The owning subsystems
// register their own; until then every piece is empty.
class PromptContext
{
public:
    virtual ~PromptContext() = default;
    // The work-context part of an explanation prompt for the given text.
    virtual QString explanationContext(const QString &) const { return {}; }
    // The request for a related-words line about a term in a language.
    virtual QString conceptWordsPrompt(const QString &, const QString &) const { return {}; }
    // The fixed instruction about places.
    virtual QString placeInstruction() const { return {}; }
    // The title of the work being read, empty when none.
    virtual QString currentSourceTitle() const { return {}; }
};
