/*
 * Adapts the translation server and the `Grammar` requests to the interfaces the review card uses.
 * Each method forwards its arguments and moves the callback along, so the answer reaches the
 * caller's function directly and nothing is kept here.
 */
#include "desktopreviewservices.h"

#include "aiavailability.h"
#include "translationtasks.h"
#include "translator.h"

void ServerSentenceTranslator::translate(const QString &text, const QString &from, const QString &to, Completion done)
{
    tr(text, from, to, std::move(done));
}

bool GrammarReviewAI::ready() const
{
    return Grammar::canUseAI();
}

void GrammarReviewAI::whenKnown(std::function<void(bool ready)> done)
{
    Grammar::whenAIKnown(std::move(done));
}

void GrammarReviewAI::translateSentence(const QString &sentence, const QString &word, const QString &meaning,
                                        const QString &target, TextAnswer done)
{
    Grammar::translateSentence(sentence, word, meaning, target, std::move(done));
}

// The unnamed parameter is the language, which the interface requires but this request does not
// pass on.
void GrammarReviewAI::meaningInSentence(const QString &word, const QString &sentence, const QString &,
                                        PairAnswer done)
{
    Grammar::meaningInSentence(word, sentence, std::move(done));
}
