#pragma once

#include "promptcontext.h"

#include <QString>
#include <memory>

// The pieces the AI's concept explanation borrows from outside the AI
// requests: the request for the "📚" line of related words, and the fixed
// instruction about places given by the maps link. Whatever else the prompts
// borrow comes from `others`. Main thread, where prompts are built.
class ConceptPromptContext : public PromptContext
{
public:
    ConceptPromptContext(QString placeInstruction, std::shared_ptr<const PromptContext> others = {});

    QString explanationContext(const QString &text) const override;
    QString conceptWordsPrompt(const QString &word, const QString &lang) const override;
    QString placeInstruction() const override;
    QString currentSourceTitle() const override;

private:
    QString m_placeInstruction;
    std::shared_ptr<const PromptContext> m_others;
};
