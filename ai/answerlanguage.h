#pragma once

#include <QSet>
#include <QString>

// Keeping AI explanations in the interface language: a tag before the user
// text, a note after it, a local test for an answer in the wrong language,
// and the prompt that asks for a rewrite.
namespace AI {
QString answerLanguageTag();
QString answerLanguageNote();
// True when the answer is in the wrong language for the interface.
bool answerLanguageGuard(const QString &answer);
QString rewritePrompt(const QString &answer);

const QSet<QString> &frenchFunctionWords();
const QSet<QString> &englishFunctionWords();
bool functionWordMajority(const QString &text, const QSet<QString> &counted, const QSet<QString> &other);
QString scalarsInRange(const QString &text, char32_t lowest, char32_t highest);
QString latinLetters(const QString &text);
} // namespace AI
