#pragma once

#include "reviewservices.h"

// The review card's translation server and AI on this desktop: the local
// translation server (`tr`) and the AI requests of `Grammar`.
class ServerSentenceTranslator : public SentenceTranslator
{
public:
    void translate(const QString &text, const QString &from, const QString &to, Completion done) override;
};

class GrammarReviewAI : public ReviewAI
{
public:
    bool ready() const override;
    void whenKnown(std::function<void(bool ready)> done) override;
    void translateSentence(const QString &sentence, const QString &word, const QString &meaning, const QString &target,
                           TextAnswer done) override;
    void meaningInSentence(const QString &word, const QString &sentence, const QString &lang,
                           PairAnswer done) override;
};
