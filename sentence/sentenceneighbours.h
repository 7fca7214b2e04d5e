#pragma once

#include "wikiinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// What the sentence panel asks of subsystems built elsewhere: the work
// being read with its term bank, and the contextual extras (units, money,
// encyclopedia summaries). Until those are built the stand-ins below answer
// nothing. Main thread.

class SentenceWork
{
public:
    virtual ~SentenceWork() = default;
    // The current work's name; empty when none.
    virtual QString current() const = 0;
    virtual QString emojiFor(const QString &work) const = 0;
    // The current work's known terms found in a text, longest first, with
    // their official translation.
    virtual QList<std::pair<QString, QString>> termsIn(const QString &text) const = 0;
    virtual std::optional<QString> officialTerm(const QString &term) const = 0;
    virtual QStringList variants(const QString &term, const QString &work) const = 0;
    virtual void setTermTranslation(const QString &term, const QString &translation, const QString &work) = 0;
    // Records the terms an answer gives for the current work.
    virtual void learnTerms(const QString &answer, const QString &text) = 0;
    // Forgets the terms a rejected answer gave.
    virtual void forgetTerms(const QString &answer) = 0;
    // What the sentence prompts add for the current work, empty when none;
    // `done` on the main thread, once the work's summary came or a short
    // wait for it ended.
    virtual void sentenceContextPrompt(const QString &text, std::function<void(QString)> done) = 0;
    // A sentence bubble is shown: a recognised work lasts while its program
    // stays in front, and ends when another one is.
    virtual void bubbleShown() = 0;

    // The work context of the running program, once it registered; the
    // stand-in below until then.
    static void install(std::shared_ptr<SentenceWork> work);
    static std::shared_ptr<SentenceWork> installed();
};

class SentenceExtras
{
public:
    virtual ~SentenceExtras() = default;
    // Display lines of the measures ("📏 …") and of the money amounts (" ≈ ").
    virtual QStringList units(const QString &text, const QString &lang) const = 0;
    virtual QStringList money(const QString &text) const = 0;
    virtual bool isWikiCandidate(const QString &word, const QString &lang) const = 0;
    // The summary of the page whose title is `titleSegment` (already one
    // percent-encoded path segment); `done` on the main thread, none when not found.
    virtual void fetchSummary(const QString &titleSegment, const QString &lang,
                              std::function<void(std::optional<WikiInfo>)> done) = 0;
};

// No work is set: no terms, no context.
class NoSentenceWork : public SentenceWork
{
public:
    QString current() const override { return {}; }
    QString emojiFor(const QString &) const override { return QStringLiteral("📘"); }
    QList<std::pair<QString, QString>> termsIn(const QString &) const override { return {}; }
    std::optional<QString> officialTerm(const QString &) const override { return std::nullopt; }
    QStringList variants(const QString &, const QString &) const override { return {}; }
    void setTermTranslation(const QString &, const QString &, const QString &) override {}
    void learnTerms(const QString &, const QString &) override {}
    void forgetTerms(const QString &) override {}
    void sentenceContextPrompt(const QString &, std::function<void(QString)> done) override { done({}); }
    void bubbleShown() override {}
};

// No conversions and no encyclopedia.
class NoSentenceExtras : public SentenceExtras
{
public:
    QStringList units(const QString &, const QString &) const override { return {}; }
    QStringList money(const QString &) const override { return {}; }
    bool isWikiCandidate(const QString &, const QString &) const override { return false; }
    void fetchSummary(const QString &, const QString &, std::function<void(std::optional<WikiInfo>)>) override {}
};
