#pragma once

#include "lookupports.h"

// The bubble's questions through the program's AI tasks.
class AiWordQuestions : public WordQuestions
{
public:
    void ask(Kind kind, const QString &word, const QString &sentence, const QString &lang, const QString &extra,
             std::function<void(std::optional<QString>)> done) override;
    QString retryNote(const QString &previous, const QString &remark) const override;
};
