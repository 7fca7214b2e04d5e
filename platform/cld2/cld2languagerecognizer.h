#pragma once

#include "languagerecognizer.h"

// Language guesses from the Compact Language Detector 2. Its shares of the
// text per language stand for probabilities; when the detector itself calls
// its answer unreliable they are halved, so that no firm threshold is met by
// a guess it doubts.
class Cld2LanguageRecognizer : public LanguageRecognizer
{
public:
    QList<Hypothesis> hypotheses(const QString &text, const QStringList &constraints, int maxCount) const override;
};
