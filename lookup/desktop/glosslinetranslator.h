#pragma once

#include "lookupports.h"

// The bubble's translation lines through the word-gloss translation
// (dictionary glosses, the local translation server, the AI's choice),
// written into the bubble's model while it lives. Main thread.
class GlossLineTranslator : public LineTranslator
{
public:
    void translate(const std::shared_ptr<TranslationModel> &model, const QString &word, const QString &lang,
                   const QString &context, const std::optional<QStringList> &targets,
                   const std::optional<QString> &reading) override;
    void showPending(const std::shared_ptr<TranslationModel> &model, const QString &lang,
                     const std::optional<QStringList> &targets) override;
};
