#pragma once

#include <QString>
#include <functional>
#include <optional>

// Ready-made AI questions about a word met while reading: its role in the
// sentence, the concept it names, its origin. Each builds its prompt, picks
// the local model or the request entry, and hands back the answer text
// (none only from the local model). Callbacks run on the main thread.
namespace Grammar {
using TaskAnswer = std::function<void(std::optional<QString>)>;

void explainWord(const QString &word, const QString &sentence, const QString &language, const QString &extra,
                 TaskAnswer done);
void explainConcept(const QString &text, const QString &sentence, const QString &language, const QString &context,
                    TaskAnswer done);
void etymology(const QString &word, const QString &sentence, const QString &language, TaskAnswer done);

// The prompts the three tasks send.
QString conceptPrompt(const QString &text, const QString &sentence, const QString &language, const QString &context);
QString etymologyPrompt(const QString &word, const QString &sentence, const QString &language);

bool isAcronym(const QString &text);
QString schoolSystems();
} // namespace Grammar
