/*
 * Surrounds a SentenceModel with fakes whose answers a test controls. The functions set up by
 * services() push each translation, AI or concept request, with its completion, into a queue of
 * the fixture; the test runs a stored completion when that answer should arrive, in whatever order
 * it likes. Other calls leave a trace in lists and counters. These functions hold a bare pointer
 * to the fixture, so it has to outlive their use.
 */
#pragma once

#include <QPointer>

// A sentence model's neighbours as fakes: an offline translator and an AI
// that record what they are asked and answer when the test says, a work
// context that records what it learns and forgets, a kept-word store in a
// temporary folder.

#include "sentencemodel.h"
#include "testplatform.h"
#include "wordstore.h"

#include <deque>

struct SentenceFixture
{
    struct Translation
    {
        QString text, from, to;
        std::function<void(std::optional<QString>)> done;
    };
    struct Asked
    {
        SentenceServices::AIRequest request;
        std::function<void(QString)> done;
    };

    class RecordingWork : public NoSentenceWork
    {
    public:
        QString work;
        QStringList learnt, forgotten, contextAsked;
        QList<std::pair<QString, QString>> terms;
        QStringList stored;
        QString current() const override { return work; }
        void setTermTranslation(const QString &term, const QString &translation, const QString &w) override
        {
            // Joined into one string for easy comparison: "Pleut", "Rain" and "Frieren" give
            // "Pleut = Rain @ Frieren".
            stored << term + QStringLiteral(" = ") + translation + QStringLiteral(" @ ") + w;
        }
        QList<std::pair<QString, QString>> termsIn(const QString &) const override { return terms; }
        void learnTerms(const QString &answer, const QString &) override { learnt << answer; }
        void forgetTerms(const QString &answer) override { forgotten << answer; }
        // Answered at once, unless a test holds the answer back.
        bool holdContext = false;
        std::function<void(QString)> heldContext;
        // The context is built when the question comes, so a later change of work doesn't alter an
        // answer held back. The string given to heldContext is ignored. There is room for one held
        // answer: a second question overwrites the first unless the test has moved it out.
        void sentenceContextPrompt(const QString &, std::function<void(QString)> done) override
        {
            const QString context =
                work.isEmpty() ? QString() : QStringLiteral("\n\nContexte : ce texte vient de « ") + work;
            if (holdContext)
                heldContext = [done = std::move(done), context](QString) { done(context); };
            else
                done(context);
        }
    };

    class RecordingExtras : public NoSentenceExtras
    {
    public:
        QStringList candidates, fetched;
        QHash<QString, WikiInfo> pages;
        bool isWikiCandidate(const QString &word, const QString &) const override { return candidates.contains(word); }
        // Answers before it returns; a segment without an entry in pages gets std::nullopt.
        void fetchSummary(const QString &segment, const QString &,
                          std::function<void(std::optional<WikiInfo>)> done) override
        {
            fetched << segment;
            done(pages.contains(segment) ? std::optional<WikiInfo>(pages.value(segment)) : std::nullopt);
        }
    };

    TestPlatform platform;
    std::unique_ptr<WordStore> store;
    // Adding at the end of a deque leaves references to earlier entries valid, so a completion run
    // in place may queue a further request without being moved itself.
    std::deque<Translation> translations;
    std::deque<Asked> asked;
    std::deque<std::pair<QString, std::function<void(std::optional<QString>)>>> concepts;
    QStringList toasts, usage, examples;
    int pins = 0;
    bool ready = true;
    bool cloud = true;
    // Read once, when services() runs: false leaves translate empty, so it has to be set before
    // model() is called. ready and cloud are read at each question instead.
    bool offline = true;
    // Who asked to hear of a change of the AI's readiness.
    QList<std::pair<QPointer<QObject>, std::function<void()>>> aiWatchers;
    void aiChanged()
    {
        // The QPointer turns null when its object is destroyed; the callback may reach into that
        // object, so it is skipped then.
        for (const auto &[context, changed] : aiWatchers)
            if (context)
                changed();
    }
    std::shared_ptr<RecordingWork> work = std::make_shared<RecordingWork>();
    std::shared_ptr<RecordingExtras> extras = std::make_shared<RecordingExtras>();

    SentenceFixture()
    {
        platform.install();
        // The path comes from the platform's data folder, so install() has to run first.
        store = std::make_unique<WordStore>(Platform::get().dataDir + QStringLiteral("/mots.json"));
    }

    // Each call makes a new set of functions over the same queues, store, work and extras, which
    // lets several models of one test share their kept words.
    std::shared_ptr<const SentenceServices> services()
    {
        auto s = std::make_shared<SentenceServices>();
        if (offline)
            s->translate = [this](const QString &text, const QString &from, const QString &to, auto done) {
                translations.push_back({text, from, to, std::move(done)});
            };
        s->aiReady = [this] { return ready; };
        s->watchAI = [this](QObject *context, std::function<void()> changed) {
            aiWatchers.append({context, std::move(changed)});
        };
        s->canUseCloudAI = [this] { return ready && cloud; };
        s->providerLabel = [] { return QStringLiteral("ChatGPT"); };
        s->ask = [this](const SentenceServices::AIRequest &r, std::function<void(QString)> done) {
            asked.push_back({r, std::move(done)});
        };
        s->explainConcept = [this](const QString &text, const QString &, const QString &, const QString &,
                                   std::function<void(std::optional<QString>)> done) {
            concepts.emplace_back(text, std::move(done));
        };
        s->bumpUsage = [this](const QString &name) { usage << name; };
        // Japanese switched on is noted as "ja+", switched off as "ja-".
        s->setExamples = [this](const QString &code, bool on) { examples << code + (on ? u'+' : u'-'); };
        s->pinForAnalysis = [this] { ++pins; };
        s->toast = [this](const QString &t) { toasts << t; };
        s->store = store.get();
        s->work = work;
        s->extras = extras;
        return s;
    }

    std::shared_ptr<SentenceModel> model(const QString &text, const QString &src, const QStringList &targets = {})
    {
        auto m = std::make_shared<SentenceModel>(text, src, services());
        // Assigned directly, so none of the requests that toggleTarget() makes are queued before
        // the test begins.
        m->targets = targets;
        return m;
    }
};
