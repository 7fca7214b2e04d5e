#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <utility>

// The translation server as the review card uses it: one text from one
// language to another, the completion once on the main thread with the
// translation or nothing.
class SentenceTranslator
{
public:
    using Completion = std::function<void(std::optional<QString>)>;
    virtual ~SentenceTranslator() = default;
    virtual void translate(const QString &text, const QString &from, const QString &to, Completion done) = 0;
};

// The AI requests of the review card. Completions run once on the main
// thread; a failed request answers nothing.
class ReviewAI
{
public:
    using TextAnswer = std::function<void(std::optional<QString>)>;
    using PairAnswer = std::function<void(std::optional<std::pair<QString, QString>>)>;
    virtual ~ReviewAI() = default;
    // A provider is set up and can answer now.
    virtual bool ready() const = 0;
    // `ready`, once it can be told: a provider still being found out (a
    // local model not yet asked whether it runs) is waited for. `done` runs
    // once, on the main thread, at once or later.
    virtual void whenKnown(std::function<void(bool ready)> done) { done(ready()); }
    // The sentence translated into `target`, the word keeping `meaning`.
    virtual void translateSentence(const QString &sentence, const QString &word, const QString &meaning,
                                   const QString &target, TextAnswer done) = 0;
    // The sentence's translation and the word's meaning in it, in the interface language.
    virtual void meaningInSentence(const QString &word, const QString &sentence, const QString &lang,
                                   PairAnswer done) = 0;
};

// Whether an AI answer is a failure told as text ("⚠️ …", a pause notice) or
// nothing at all: such an answer is never stored.
bool isFailureAnswer(const std::optional<QString> &answer);
