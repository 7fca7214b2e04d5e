#pragma once

#include <QString>

// Texts are compared by canonical equivalence: every key is composed.
namespace ConjugationKey {

inline QString key(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

inline QString lowerKey(const QString &text)
{
    return key(text.toLower());
}

} // namespace ConjugationKey
