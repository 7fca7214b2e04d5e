#pragma once

#include "sentenceneighbours.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;
class WordStore;

// Everything a sentence model reaches outside itself, installed by the
// program (and by tests with fakes). An empty function does nothing and
// answers nothing. Main thread.
struct SentenceServices
{
    // One offline translation; `done` on the main thread with the text, or
    // none when nothing translates the pair.
    std::function<void(const QString &text, const QString &from, const QString &to,
                       std::function<void(std::optional<QString>)> done)>
        translate;

    struct AIRequest
    {
        QString prompt;
        QString system;
        int maxTokens = 300;
        bool strong = false; // a retry: the stronger model where there is one
    };
    // Whether an AI can answer, and a cloud or service one (not the local model).
    std::function<bool()> aiReady;
    std::function<bool()> canUseCloudAI;
    std::function<QString()> providerLabel;
    std::function<QString()> aiUnavailableMessage;
    // Calls `changed` while `context` lives each time the AI's readiness may
    // have changed (the local model server came up or went).
    std::function<void(QObject *context, std::function<void()> changed)> watchAI;
    // One request to the provider chosen now; the answer text, failures
    // included, on the main thread.
    std::function<void(const AIRequest &, std::function<void(QString)>)> ask;
    // The concept explanation (text, line, dictionary language, paragraph).
    std::function<void(const QString &, const QString &, const QString &, const QString &,
                       std::function<void(std::optional<QString>)>)>
        explainConcept;

    // Opens a text (an idiom, a related word) in the lookup bubble at the
    // pointer, keeping the way back to the panel.
    std::function<void(const QString &)> openText;

    std::function<void(const QString &)> bumpUsage;
    std::function<void(const QString &code, bool on)> setExamples;
    // The user's own language, then every learned language switched on.
    std::function<QStringList()> activeLanguages;
    std::function<void()> pinForAnalysis;
    std::function<void(const QString &)> toast;
    // The daily-goal text appended to a keep toast.
    std::function<QString()> goalMessage;

    // Chinese: whether a text is a four-character idiom, the longest
    // dictionary word at a text's start, a text in simplified characters.
    std::function<bool(const QString &)> isChengyu;
    std::function<QString(const QString &)> longestWord;
    std::function<QString(const QString &)> pinyin;

    WordStore *store = nullptr;
    std::shared_ptr<SentenceWork> work = std::make_shared<NoSentenceWork>();
    std::shared_ptr<SentenceExtras> extras = std::make_shared<NoSentenceExtras>();
};
