/*
 * Answers two of the prompt pieces itself, the related-words request and the stored place
 * instruction, and passes the other two on to a second context.
 */
#include "conceptpromptcontext.h"

#include "conceptwords.h"

// A null `others` becomes a plain PromptContext, so the forwarding methods can dereference it
// unchecked.
ConceptPromptContext::ConceptPromptContext(QString placeInstruction, std::shared_ptr<const PromptContext> others)
    : m_placeInstruction(std::move(placeInstruction)),
      m_others(others ? std::move(others) : std::make_shared<const PromptContext>())
{
}

QString ConceptPromptContext::explanationContext(const QString &text) const
{
    return m_others->explanationContext(text);
}

QString ConceptPromptContext::conceptWordsPrompt(const QString &word, const QString &lang) const
{
    return ConceptWords::prompt(word, lang);
}

QString ConceptPromptContext::placeInstruction() const
{
    return m_placeInstruction;
}

QString ConceptPromptContext::currentSourceTitle() const
{
    return m_others->currentSourceTitle();
}
