/*
 * Keeps one shared picture of the local model server, refreshed by probes, and sends chat requests
 * to it. A probe writes the state under its mutex, then tells the watchers if the picture changed.
 * A question first looks at that state, then posts a chat under the model name the probe found. A
 * chat that gets no response marks the server as gone, which restarts the repeated asking for the
 * contexts that once awaited it. The mutex covers just the state; the lists of contexts have no
 * lock and belong to the main thread.
 */
#include "localmodel.h"

#include "aiprompts.h"
#include "aiservices.h"
#include "answerlanguage.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "platform.h"

#include <QDateTime>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPointer>

namespace Grammar {

namespace {

// Age in milliseconds beyond which an answer still serves but sets off a new probe.
constexpr qint64 kProbeAgeMs = 30000;
// How often what waits for the model asks again: soon enough that a server
// just started is found while the user looks, rare enough to cost nothing.
constexpr qint64 kAwaitEveryMs = 4000;

struct ProbeState
{
    // The address the answer came from; an answer for another address does not count.
    QString base;
    bool available = false;
    QString model; // the first model the server listed
    // Not valid until the first probe has answered, which is how "never asked" differs from "not
    // available".
    QElapsedTimer age;
    // Keeps appleModelAvailable() from queueing a second probe while one is under way.
    bool probing = false;
};

QMutex stateMutex;
ProbeState state;

struct Watcher
{
    QPointer<QObject> context;
    std::function<void(bool)> changed;
};
// Main thread only, as the probes' answers.
QList<Watcher> watchers;

// What waits for the model to answer; main thread only.
QList<QPointer<QObject>> waiting;
// What has asked to wait for the model at some time: waits again once the
// model fails after it had answered. Main thread only.
QList<QPointer<QObject>> awaited;

// Also drops the entries whose object is gone, so a null context simply clears those out.
void stopWaiting(const QObject *context)
{
    waiting.removeIf([context](const QPointer<QObject> &w) { return w.isNull() || w == context; });
}

// One round of the wait: a pause, a probe, then another round if the model is still away. An entry
// in `waiting` stands for one such running chain, so a caller adds the context there before
// starting it.
void askAgainLater(QPointer<QObject> context)
{
    Platform::get().clock->after(kAwaitEveryMs, [context] {
        // Checked after the pause, since the context may have died or the service been switched
        // off during it.
        if (!context || !OnlineServices::isOn(OnlineService::LocalModel)) {
            stopWaiting(context);
            return;
        }
        probeLocalModel([context](bool available) {
            // The context is tested again because it may have gone while the probe was out.
            if (available || !context) {
                stopWaiting(context);
                return;
            }
            askAgainLater(context);
        });
    });
}

void tellWatchers(bool available)
{
    watchers.removeIf([](const Watcher &w) { return w.context.isNull(); });
    // A copy: a watcher may add another while it is told.
    const QList<Watcher> now = watchers;
    // Tested for each watcher, as one told earlier in this loop may have destroyed the context of
    // a later one.
    for (const Watcher &w : now)
        if (w.context)
            w.changed(available);
}

// A request the server did not answer: it went away since the last probe.
// What shows the model's state hears that it is gone, and what waited for it
// waits again, so that a server started anew is found.
void markGone()
{
    bool changed = false;
    {
        QMutexLocker lock(&stateMutex);
        changed = state.available;
        state.available = false;
        // Counts as a new answer: the next 30 seconds of appleModelAvailable() calls return false
        // without a probe of their own.
        state.age.start();
    }
    // Several requests may fail together; the first one flips the state, and the others stop here
    // instead of telling the watchers again.
    if (!changed)
        return;
    tellWatchers(false);
    awaited.removeIf([](const QPointer<QObject> &c) { return c.isNull(); });
    // A context already in `waiting` has its chain running, perhaps started by a watcher just
    // told; a second chain would double its probes.
    for (const QPointer<QObject> &context : std::as_const(awaited))
        if (!waiting.contains(context)) {
            waiting.append(context);
            askAgainLater(context);
        }
}

struct Turn
{
    QString role;
    QString content;
};

// Posts the turns as one conversation and hands back the text of the first choice, or none on a
// failure. It does not check availability itself; its callers do that first.
void chat(const QList<Turn> &turns, LocalAnswer done)
{
    const auto services = AIServices::get();
    QString model;
    {
        QMutexLocker lock(&stateMutex);
        // Copied under the lock, which is released before anything is sent.
        model = state.model;
    }
    QJsonArray messages;
    for (const Turn &t : turns)
        messages.append(QJsonObject{{QStringLiteral("role"), t.role}, {QStringLiteral("content"), t.content}});
    HttpRequest req;
    req.url = QUrl(services->localModelBase + QStringLiteral("/v1/chat/completions"));
    req.method = "POST";
    req.headers = {{"content-type", "application/json"}};
    req.timeoutMs = services->localAnswerTimeoutMs;
    req.ignoreCache = false;
    req.body = QJsonDocument(QJsonObject{{QStringLiteral("model"), model},
                                         {QStringLiteral("stream"), false},
                                         {QStringLiteral("messages"), messages}})
                   .toJson(QJsonDocument::Compact);
    auto arrived = [done = std::move(done)](const HttpResponse &r) {
        // Status 0 while the service is on means nobody answered. A server that replies with an
        // error, say 500, is still there, so the state stays as it is.
        if (r.status != 200) {
            // No answer at all: the server is not there any more.
            if (r.status == 0 && OnlineServices::isOn(OnlineService::LocalModel))
                markGone();
            done(std::nullopt);
            return;
        }
        // Each step of this chain yields an empty or undefined value when its part is absent, so a
        // body that is not JSON or an empty list of choices ends at the string test below.
        const QJsonValue content = QJsonDocument::fromJson(r.body)
                                       .object()
                                       .value(u"choices")
                                       .toArray()
                                       .first()
                                       .toObject()
                                       .value(u"message")
                                       .toObject()
                                       .value(u"content");
        if (!content.isString()) {
            done(std::nullopt);
            return;
        }
        done(content.toString());
    };
    // Goes through the same handler as a real failure, so `done` runs before chat() returns;
    // markGone() is not called, as the service is off.
    if (!OnlineServices::isOn(OnlineService::LocalModel)) {
        arrived(HttpResponse{0, {}, QStringLiteral("switched off")});
        return;
    }
    services->client().send(req, std::move(arrived));
}

} // namespace

void probeLocalModel(std::function<void(bool)> done)
{
    const auto services = AIServices::get();
    const QString base = services->localModelBase;
    HttpRequest req;
    req.url = QUrl(base + QStringLiteral("/v1/models"));
    req.timeoutMs = services->localProbeTimeoutMs;
    {
        QMutexLocker lock(&stateMutex);
        // Set before the request goes out, because the switched-off path below answers at once and
        // clears it.
        state.probing = true;
    }
    auto arrived = [base, done = std::move(done)](const HttpResponse &r) {
        QString model;
        if (r.status == 200) {
            // Takes the first non-empty id. A 200 with an empty model list leaves the name empty
            // and so counts as unavailable.
            for (const QJsonValue &m : QJsonDocument::fromJson(r.body).object().value(u"data").toArray()) {
                model = m.toObject().value(u"id").toString();
                if (!model.isEmpty())
                    break;
            }
        }
        const bool available = !model.isEmpty();
        bool changed = false;
        {
            QMutexLocker lock(&stateMutex);
            // The first answer counts as a change even when it is false like the initial value,
            // because the age is not valid yet. Later, false after false at the same address stays
            // silent, and so does a different model name alone.
            changed = state.base != base || !state.age.isValid() || state.available != available;
            state.base = base;
            state.available = available;
            state.model = model;
            state.age.start();
            state.probing = false;
        }
        // Outside the lock: a watcher may call appleModelAvailable(), which takes the same
        // non-recursive mutex and would deadlock.
        if (changed)
            tellWatchers(available);
        if (done)
            done(available);
    };
    if (!OnlineServices::isOn(OnlineService::LocalModel)) {
        arrived(HttpResponse{0, {}, QStringLiteral("switched off")});
        return;
    }
    services->client().send(req, std::move(arrived));
}

void watchLocalModel(QObject *context, std::function<void(bool available)> changed)
{
    if (context && changed)
        watchers.append({context, std::move(changed)});
}

void awaitLocalModel(QObject *context)
{
    if (!context)
        return;
    waiting.removeIf([](const QPointer<QObject> &w) { return w.isNull(); });
    awaited.removeIf([](const QPointer<QObject> &w) { return w.isNull(); });
    // Remembered even if the model is available now, so that markGone() can start a wait for it
    // later.
    if (!awaited.contains(context))
        awaited.append(context);
    if (waiting.contains(context))
        return;
    {
        QMutexLocker lock(&stateMutex);
        if (state.base == AIServices::get()->localModelBase && state.age.isValid() && state.available)
            return;
    }
    // The first probe of this wait comes after one pause of 4 seconds, not at once.
    waiting.append(context);
    askAgainLater(context);
}

bool appleModelAvailable()
{
    const QString base = AIServices::get()->localModelBase;
    bool available = false;
    // Stays true when nothing is known for the current address, so a changed address gives false
    // and a new probe.
    bool stale = true;
    bool probing = false;
    {
        QMutexLocker lock(&stateMutex);
        if (state.base == base && state.age.isValid()) {
            available = state.available;
            stale = state.age.elapsed() > kProbeAgeMs;
        }
        probing = state.probing;
    }
    // Queued to the application's thread, where the watchers live; the caller gets its answer
    // without waiting. An answer 31 seconds old is thus returned once more while the new probe
    // runs.
    if (stale && !probing)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { probeLocalModel(nullptr); }, Qt::QueuedConnection);
    return available;
}

void askAppleModel(const QString &prompt, LocalAnswer done)
{
    if (!appleModelAvailable()) {
        done(std::nullopt);
        return;
    }
    chat({{QStringLiteral("system"), AI::teacherInstructions()}, {QStringLiteral("user"), prompt}}, std::move(done));
}

void respondOnDevice(const QString &instructions, const QString &prompt, LocalAnswer done)
{
    if (!appleModelAvailable()) {
        done(std::nullopt);
        return;
    }
    // Kept whole, since a rewrite has to repeat these turns before adding its own.
    const QList<Turn> first{{QStringLiteral("system"), instructions},
                            {QStringLiteral("user"), AI::answerLanguageTag() + prompt + AI::answerLanguageNote()}};
    chat(first, [first, done](const std::optional<QString> &answer) {
        if (!answer || !AI::answerLanguageGuard(*answer)) {
            done(answer);
            return;
        }
        // The rewrite request carries four turns: system, user, the answer just given, and the
        // demand to rewrite it.
        QList<Turn> again = first;
        again.append({QStringLiteral("assistant"), *answer});
        again.append({QStringLiteral("user"), AI::rewritePrompt(*answer)});
        chat(again, [answer, done](const std::optional<QString> &rewrite) {
            // The rewrite replaces the answer when it arrived and the guard has no objection;
            // otherwise the first answer stands, so a failed second request never loses it.
            done(rewrite && !AI::answerLanguageGuard(*rewrite) ? rewrite : answer);
        });
    });
}

} // namespace Grammar
