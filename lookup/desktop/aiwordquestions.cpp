/*
 * Hands each kind of question to its own AI task, passing `done` along for the answer.
 */
#include "aiwordquestions.h"

#include "aiprompts.h"
#include "wordtasks.h"

void AiWordQuestions::ask(Kind kind, const QString &word, const QString &sentence, const QString &lang,
                          const QString &extra, std::function<void(std::optional<QString>)> done)
{
    // `extra` is used by Explain only. Each case moves `done` and returns, so the callback goes to
    // exactly one task.
    switch (kind) {
    case Kind::Explain: Grammar::explainWord(word, sentence, lang, extra, std::move(done)); return;
    case Kind::Origin: Grammar::etymology(word, sentence, lang, std::move(done)); return;
    case Kind::Concept: Grammar::explainConcept(word, sentence, lang, QString(), std::move(done)); return;
    }
}

QString AiWordQuestions::retryNote(const QString &previous, const QString &remark) const
{
    return AI::retryNote(previous, remark);
}
