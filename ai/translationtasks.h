#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// Ready-made AI translations: a text, a sentence whose word keeps a given
// sense, and a sentence with the sense of one word in it. None when no usable
// answer came. Callbacks run on the main thread.
namespace Grammar {
using TextAnswer = std::function<void(std::optional<QString>)>;
using PairAnswer = std::function<void(std::optional<std::pair<QString, QString>>)>;

void translate(const QString &text, const QString &target, TextAnswer done);
void translateSentence(const QString &sentence, const QString &word, const QString &meaning, const QString &target,
                       TextAnswer done);
void meaningInSentence(const QString &word, const QString &sentence, PairAnswer done);

// The prompts and the answer cleaning of the three tasks.
QString translatePromptFor(const QString &text, const QString &target);
QString translateSentencePrompt(const QString &sentence, const QString &word, const QString &meaning,
                                const QString &target);
QString meaningInSentencePrompt(const QString &word, const QString &sentence);
std::optional<QString> cleanSentenceAnswer(const std::optional<QString> &raw);
std::optional<std::pair<QString, QString>> readMeaningAnswer(const std::optional<QString> &raw);
} // namespace Grammar
