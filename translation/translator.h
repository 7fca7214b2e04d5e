#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct HttpResponse;

// The jobs of one bubble: later batches go first; `wanted` (main thread)
// says whether anyone still waits for them.
struct TranslationBatch
{
    quint64 round = 0; // 0: a batch of its own, made when the job is queued
    std::function<bool()> wanted;
    bool behind = false; // its jobs go after the other jobs of its round
};

// The bridge to the local translation server (the LibreTranslate HTTP
// interface on 127.0.0.1, the address kept in the preferences under
// "translationServer"). A text, a source and a target code in, one call of
// the completion out, on the main thread. One job is sent at a time; the
// newest batch's jobs go first (a new bubble's rows never wait behind the
// ones the pointer left), within a batch the pair last sent; each job gets a
// fixed time from the moment it is sent. A batch no longer wanted (its
// bubble closed) loses its jobs: each completes with nothing, and the one out
// is no longer waited for. The server's language list is asked once per
// address and session, within the same time.
class Translator : public QObject
{
    Q_OBJECT
public:
    using Completion = std::function<void(std::optional<QString>)>;
    enum class Status { Installed, Unsupported };

    using Batch = TranslationBatch;
    static Batch newBatch(std::function<bool()> wanted);
    // A batch of the newest round made so far whose jobs go after that
    // round's others: a bubble's lesser texts (its senses), behind its own
    // translation lines yet before any older bubble's.
    static Batch behindNewest(std::function<bool()> wanted);

    static constexpr int kDefaultWatchdogMs = 6000;
    static const QString kDefaultServer; // "http://127.0.0.1:5000"
    static const QString kServerKey;     // "translationServer"

    // The one bridge, made on first use on the main thread.
    static Translator &shared();

    explicit Translator(QObject *parent = nullptr);

    // Any thread; the completion runs once on the main thread with the
    // translation, or nothing (no server, pair not served, error, time-out).
    void translate(const QString &text, const QString &from, const QString &to, Completion done, Batch batch = {});
    // Whether the server serves a pair. Any thread; `done` on the main thread.
    // The server's list of languages is asked once and kept; a check the user
    // asks for (`Fresh`) asks the server again, and the answer is kept.
    enum class Freshness { Known, Fresh };
    void availability(const QString &from, const QString &to, std::function<void(Status)> done,
                      Freshness freshness = Freshness::Known);

    // The server's base address: the preference, or the default.
    QString serverBase() const;
    // How long a job or a language-list query may take (tests shorten it).
    void setWatchdogMs(int ms) { m_watchdogMs = ms; }
    int watchdogMs() const { return m_watchdogMs; }
    // Forgets the cached language lists (a new session).
    void forgetLanguages();

private:
    struct Pair
    {
        QString source; // server codes
        QString target;
        bool operator==(const Pair &) const = default;
    };
    struct Once; // the finished flag and the caller's completion
    struct Job
    {
        qint64 id = 0;
        QString text;
        Pair pair;
        std::shared_ptr<Once> done;
        Batch batch;
        bool wanted() const { return !batch.wanted || batch.wanted(); }
    };
    using Languages = std::optional<QSet<QString>>;

    void enqueue(const QString &text, const QString &from, const QString &to, Completion done, Batch batch);
    void dropUnwanted();
    void withLanguages(std::function<void(const Languages &)> then, Freshness freshness = Freshness::Known);
    void languagesArrived(const QString &base, const HttpResponse &response);
    static std::optional<Pair> installedPair(const Languages &languages, const QString &from, const QString &to);
    void processQueue();
    void startJob(const Job &job, const Pair &pair);
    void finishJob(qint64 id, const std::optional<QString> &reply);
    void timeout(qint64 id);
    qsizetype indexOf(qint64 id) const;

    QList<Job> m_queue;
    qint64 m_nextID = 0;
    std::optional<Pair> m_config;   // the pair of the last job sent
    std::optional<qint64> m_running; // the job whose request is out
    int m_watchdogMs = kDefaultWatchdogMs;
    QHash<QString, QSet<QString>> m_languages; // per server address
    QHash<QString, QList<std::function<void(const Languages &)>>> m_languageWaiters;
};

// The translation, trimmed at both ends, or nothing. Any thread; `done` on
// the main thread.
void tr(const QString &text, const QString &from, const QString &to, Translator::Completion done,
        Translator::Batch batch = {});
