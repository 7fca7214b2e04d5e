#pragma once

#include "lookupports.h"

#include <memory>

class Lookup;
class TranslationModel;

// The bubble's AI questions: explanation, origin, concept and the corrected
// re-ask. Each holds the model weakly and publishes into it when the answer
// comes; a bubble that is gone by then gets nothing.
class FollowUps
{
public:
    explicit FollowUps(Lookup &lookup) : m_lookup(lookup) {}

    void ask(WordQuestions::Kind kind, const std::weak_ptr<TranslationModel> &model, const QString &word,
             const QString &context, const QString &lang, const QString &extra);
    void retry(const std::weak_ptr<TranslationModel> &model, const QString &word, const QString &context,
               const QString &lang, const QString &remark);

    // What a question that got no answer shows, whatever the provider.
    static QString failureText();
    // The sentence sent with a question about `word`: its cut-out sentence,
    // unless that is barely longer than the word; then the whole sentence,
    // or the sentence of a kept copy of the word.
    QString sentenceForAI(const QString &word, const QString &sentence) const;

private:
    Lookup &m_lookup;
};
