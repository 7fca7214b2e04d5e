/*
 * Sends texts to the translation server one at a time and hands each result to its caller's
 * completion. A call is moved to the translator's thread, waits for the server's language list,
 * and becomes a queued job once a usable language pair is found. The job ends by an answer, by the
 * watchdog or by being dropped as unwanted, and the first two then start the next job. The queue,
 * the language cache and the waiting callbacks have no lock, so they are touched only on that
 * thread.
 */
#include "translator.h"

#include "langs.h"
#include "onlineservices.h"
#include "platform.h"
#include "serverclient.h"
#include "workterms.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>

const QString Translator::kDefaultServer = QStringLiteral("http://127.0.0.1:5000");
const QString Translator::kServerKey = QStringLiteral("translationServer");

// Shared by every copy of a job: the caller's completion runs only once,
// whichever of the answer and the watchdog comes first. A translation gets
// the work's official names back in place of their transliterations.
struct Translator::Once
{
    bool finished = false;
    Completion completion;
    QList<WorkTermForms> terms;
    std::function<QString(const QString &, const QList<WorkTermForms> &)> applyTerms;
    void call(std::optional<QString> reply)
    {
        if (finished)
            return;
        // Set before the completion runs, so a completion that leads back here finds the call
        // already spent.
        finished = true;
        if (reply && !terms.isEmpty() && applyTerms)
            reply = applyTerms(*reply, terms);
        if (completion)
            completion(reply);
    }
};

namespace {

void onMain(QObject *context, std::function<void()> f)
{
    // Queued even when the caller is on the context's own thread: f runs later from the event
    // loop, so a completion never runs before translate has returned.
    QMetaObject::invokeMethod(context, std::move(f), Qt::QueuedConnection);
}

} // namespace

Translator &Translator::shared()
{
    static Translator *instance = [] {
        // Whichever thread asks first creates the object, so it is moved to the application's
        // thread, where its queued calls and timers then run.
        auto *t = new Translator;
        if (QCoreApplication::instance())
            t->moveToThread(QCoreApplication::instance()->thread());
        return t;
    }();
    return *instance;
}

Translator::Translator(QObject *parent) : QObject(parent) {}

// Read afresh on each call, so a changed setting counts from the next request on.
QString Translator::serverBase() const
{
    QString base;
    if (Platform::isInstalled() && Platform::get().defaults)
        base = Platform::get().defaults->string(kServerKey).trimmed();
    // The text to translate leaves the machine only over https.
    if (!ServerClient::isAllowedBase(base))
        base = kDefaultServer;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

void Translator::forgetLanguages()
{
    onMain(this, [this] { m_languages.clear(); });
}

namespace {
// Number of the newest round. 0 means none was opened yet, and in a Batch it means that enqueue
// must number it.
std::atomic<quint64> g_rounds{0};
}

Translator::Batch Translator::newBatch(std::function<bool()> wanted)
{
    return Batch{++g_rounds, std::move(wanted)};
}

// Joins the newest round instead of opening one. With round 5 newest, the batch gets round 5 and
// waits behind that round's leading jobs; a later newBatch opens round 6 and passes both.
Translator::Batch Translator::behindNewest(std::function<bool()> wanted)
{
    quint64 round = g_rounds.load();
    if (round == 0)
        round = ++g_rounds;
    return Batch{round, std::move(wanted), true};
}

void Translator::translate(const QString &text, const QString &from, const QString &to, Completion done, Batch batch)
{
    onMain(this, [this, text, from, to, done = std::move(done), batch = std::move(batch)] {
        enqueue(text, from, to, done, batch);
    });
}

// A list that could not be fetched also gives Unsupported, since without it no pair can be found.
void Translator::availability(const QString &from, const QString &to, std::function<void(Status)> done,
                              Freshness freshness)
{
    onMain(this, [this, from, to, done = std::move(done), freshness] {
        withLanguages(
            [from, to, done](const Languages &languages) {
                done(installedPair(languages, from, to) ? Status::Installed : Status::Unsupported);
            },
            freshness);
    });
}

// Calls back at once when a cached list will do; otherwise the callback joins those waiting for
// the same address. Only the first to wait sends a request, so ten texts arriving together cost
// one query.
void Translator::withLanguages(std::function<void(const Languages &)> then, Freshness freshness)
{
    const QString base = serverBase();
    const auto cached = m_languages.constFind(base);
    if (freshness == Freshness::Known && cached != m_languages.constEnd()) {
        then(*cached);
        return;
    }
    QList<std::function<void(const Languages &)>> &waiters = m_languageWaiters[base];
    waiters.append(std::move(then));
    if (waiters.size() > 1)
        return; // the list is already being asked for
    if (!Platform::isInstalled() || !Platform::get().http || !OnlineServices::isOn(OnlineService::Translation)) {
        const auto list = m_languageWaiters.take(base);
        for (const auto &w : list)
            w(std::nullopt);
        return;
    }
    HttpRequest request;
    request.url = QUrl(base + QStringLiteral("/languages"));
    request.timeoutMs = m_watchdogMs;
    Platform::get().http->send(request, [self = QPointer<Translator>(this), base](const HttpResponse &response) {
        if (self)
            self->languagesArrived(base, response);
    });
}

void Translator::languagesArrived(const QString &base, const HttpResponse &response)
{
    {
        Languages languages;
        if (response.status == 200) {
            const QJsonDocument doc = QJsonDocument::fromJson(response.body);
            // An empty array still counts as a list and is cached, leaving every pair unsupported;
            // any other body counts as a failed query.
            if (doc.isArray()) {
                QSet<QString> codes;
                for (const QJsonValue &v : doc.array()) {
                    const QString code = v.toObject().value(QStringLiteral("code")).toString();
                    if (!code.isEmpty())
                        codes.insert(code);
                }
                languages = codes;
                m_languages.insert(base, codes);
            }
        }
        // A fresh query that failed leaves no stale list behind: the answer
        // given is the server's, now.
        if (!languages)
            m_languages.remove(base);
        // A failed query is not kept: a server started later is found by
        // the next call.
        const auto list = m_languageWaiters.take(base);
        // The waiters were taken out of the map beforehand, so a callback that asks again starts a
        // new query instead of changing the list being walked.
        for (const auto &w : list)
            w(languages);
    }
}

// Returns the first pair of variants whose two server codes differ and are both on the list.
// "zh-Hans" to "zh-Hant" becomes "zh" to "zt"; "fr" to "fr" gives nothing, as all its variants
// share one code.
std::optional<Translator::Pair> Translator::installedPair(const Languages &languages, const QString &from,
                                                           const QString &to)
{
    if (!languages)
        return std::nullopt;
    for (const QString &s : Langs::variants(from)) {
        for (const QString &t : Langs::variants(to)) {
            const Pair pair{Langs::serverCode(s), Langs::serverCode(t)};
            if (pair.source != pair.target && languages->contains(pair.source) && languages->contains(pair.target))
                return pair;
        }
    }
    return std::nullopt;
}

void Translator::enqueue(const QString &text, const QString &from, const QString &to, Completion done, Batch batch)
{
    auto once = std::make_shared<Once>();
    once->completion = std::move(done);
    // Numbered before the wait for the language list, so the order of the calls decides which
    // round is newest, not the moment the list arrives.
    if (batch.round == 0)
        batch.round = ++g_rounds;
    withLanguages([this, text, from, to, once, batch](const Languages &languages) {
        const std::optional<Pair> pair = installedPair(languages, from, to);
        if (!pair) {
            once->call(std::nullopt);
            return;
        }
        Job job;
        job.id = ++m_nextID;
        job.text = text;
        // The works' official names go into the text; their transliterations
        // are put back to those names in the translation.
        const std::shared_ptr<const WorkTerms> work = WorkTerms::get();
        if (work->candidateTerms) {
            auto [sent, terms] = work->candidateTerms(text);
            job.text = sent;
            once->terms = std::move(terms);
            once->applyTerms = work->applyOfficialTerms;
        }
        job.pair = *pair;
        job.done = once;
        job.batch = batch;
        m_queue.append(job);
        processQueue();
    });
}

// Gives -1 once a job was answered, timed out or dropped, which is how a late answer or timer
// learns that nothing is left to do.
qsizetype Translator::indexOf(qint64 id) const
{
    for (qsizetype i = 0; i < m_queue.size(); ++i)
        if (m_queue[i].id == id)
            return i;
    return -1;
}

void Translator::dropUnwanted()
{
    QList<std::shared_ptr<Once>> dropped;
    // The index advances only past kept jobs, because takeAt shifts the next one into the freed
    // place.
    for (qsizetype i = 0; i < m_queue.size();) {
        if (m_queue[i].wanted()) {
            ++i;
            continue;
        }
        // The one out is not waited for: its late answer finds no job.
        if (m_running == m_queue[i].id)
            m_running.reset();
        dropped << m_queue.takeAt(i).done;
    }
    // Completions last: one may queue another job.
    for (const auto &done : std::as_const(dropped))
        done->call(std::nullopt);
}

void Translator::processQueue()
{
    // This may clear m_running, so the next job can start while an abandoned request is still out.
    dropUnwanted();
    if (m_running || m_queue.isEmpty())
        return; // one request at a time: the answer or the watchdog comes back here
    quint64 newest = 0;
    for (const Job &job : std::as_const(m_queue))
        newest = std::max(newest, job.batch.round);
    const bool leading = std::any_of(m_queue.cbegin(), m_queue.cend(), [newest](const Job &job) {
        return job.batch.round == newest && !job.batch.behind;
    });
    // Within the newest round, a job with the last request's pair goes first, else the oldest.
    // Take round 3 en to fr, then round 4 en to th and en to ja, with en to ja sent last: en to ja
    // is picked, and round 3 waits until round 4 is empty.
    qsizetype pick = -1;
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue[i].batch.round != newest || (leading && m_queue[i].batch.behind))
            continue;
        if (pick < 0)
            pick = i;
        if (m_config && m_queue[i].pair == *m_config) {
            pick = i;
            break;
        }
    }
    // pick is valid here: newest comes from a queued job, and behind jobs are skipped only when a
    // leading one exists.
    m_queue.move(pick, 0);
    const Job front = m_queue.first();
    m_config = front.pair;
    startJob(front, *m_config);
}

void Translator::startJob(const Job &job, const Pair &pair)
{
    // The request carries the job's own languages; a job is never sent
    // under the pair of another.
    if (job.pair != pair)
        return;
    m_running = job.id;
    const qint64 id = job.id;
    // The timer is not stopped by an answer; it then finds no job with this id and does nothing.
    QTimer::singleShot(m_watchdogMs, Qt::PreciseTimer, this, [this, id] { timeout(id); });

    HttpRequest request;
    request.url = QUrl(serverBase() + QStringLiteral("/translate"));
    request.method = "POST";
    request.headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    request.body = QJsonDocument(QJsonObject{{"q", job.text},
                                             {"source", pair.source},
                                             {"target", pair.target},
                                             {"format", "text"}})
                       .toJson(QJsonDocument::Compact);
    // The client's own limit only frees the connection; the watchdog decides.
    request.timeoutMs = m_watchdogMs + 2000;
    if (!Platform::isInstalled() || !Platform::get().http || !OnlineServices::isOn(OnlineService::Translation)) {
        // Failing through the event loop keeps finishJob, processQueue and startJob from nesting
        // once more for each queued job.
        onMain(this, [this, id] { finishJob(id, std::nullopt); });
        return;
    }
    Platform::get().http->send(request, [self = QPointer<Translator>(this), id](const HttpResponse &response) {
        if (!self)
            return;
        std::optional<QString> reply;
        if (response.status == 200) {
            const QJsonValue v = QJsonDocument::fromJson(response.body).object().value(QStringLiteral("translatedText"));
            if (v.isString())
                reply = v.toString();
        }
        self->finishJob(id, reply);
    });
}

// An answer for a job already gone completes nothing. Comparing ids matters: a late answer to job
// 7 must not free the slot that job 8 now holds.
void Translator::finishJob(qint64 id, const std::optional<QString> &reply)
{
    const qsizetype at = indexOf(id);
    if (at >= 0)
        m_queue.takeAt(at).done->call(reply);
    if (m_running == id)
        m_running.reset();
    processQueue();
}

void Translator::timeout(qint64 id)
{
    const qsizetype at = indexOf(id);
    if (at < 0)
        return; // answered in time
    // The request itself is not cancelled; its later answer reaches finishJob and finds no job.
    m_queue.takeAt(at).done->call(std::nullopt);
    if (m_running == id)
        m_running.reset();
    processQueue();
}

void tr(const QString &text, const QString &from, const QString &to, Translator::Completion done,
        Translator::Batch batch)
{
    Translator::shared().translate(
        text, from, to, [done = std::move(done)](std::optional<QString> reply) {
        // A reply that opens with this sign is passed on as no translation. An empty reply stays
        // an empty string, distinct from nothing.
        if (!reply || reply->startsWith(QStringLiteral("\u2B07\uFE0E"))) {
            done(std::nullopt);
            return;
        }
        done(reply->trimmed());
    }, std::move(batch));
}
