#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Guesses the language a text is written in. Each call stands alone; an
// implementation may be called from several threads at once.
class LanguageRecognizer
{
public:
    struct Hypothesis
    {
        QString lang;       // "fr", "en", "pl"…
        double probability; // 0…1
        bool operator==(const Hypothesis &) const = default;
    };

    virtual ~LanguageRecognizer() = default;
    // The most probable languages among `constraints` (language codes), most
    // probable first, at most `maxCount` of them. Empty when the recogniser
    // cannot tell, or knows none of the constrained languages.
    virtual QList<Hypothesis> hypotheses(const QString &text, const QStringList &constraints, int maxCount) const = 0;
};
