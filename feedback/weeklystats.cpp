/*
 * Decides whether this week's report is due, gathers its figures and posts them to one server
 * after another until one accepts. The stored date of the last accepted report links the steps: it
 * is written on a success status and compared by week at the next check. A flag covers the time in
 * between, when a report has left but no date is written yet. Figures come through replaceable
 * functions, so the same code can run over the shared store and journal or over given ones.
 */
#include "weeklystats.h"

#include "aiservices.h"
#include "consent.h"
#include "debuglog.h"
#include "deviceid.h"
#include "httpclient.h"
#include "langrule.h"
#include "loc.h"
#include "platform.h"
#include "serverclient.h"
#include "updater.h"
#include "wordlog.h"
#include "wordstore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSysInfo>
#include <memory>

namespace WeeklyStats {

namespace {

const QString kLastPingKey = QStringLiteral("stats.lastPing");

// A missing counter gives an invalid QVariant, which converts to 0.
qint64 counter(const QVariantMap &usage, const QString &name)
{
    return usage.value(name).toLongLong();
}

// The AI features' counters ("c'est quoi", "décortiquer phrase", "origine",
// "traduction IA" …), each counted once.
qint64 aiCount(const QVariantMap &usage)
{
    // Matched as case-sensitive fragments of the counter names: "c'est quoi" at 3, "origine" at 2
    // and "fiches" at 9 give 5.
    static const QStringList parts{QStringLiteral("décortiquer"), QStringLiteral("quoi"), QStringLiteral("origine"),
                                   QStringLiteral("traduction IA")};
    qint64 sum = 0;
    for (auto it = usage.begin(); it != usage.end(); ++it) {
        for (const QString &part : parts) {
            if (it.key().contains(part)) {
                sum += it.value().toLongLong();
                break;
            }
        }
    }
    return sum;
}

// Shared by the chain of reply callbacks, which keeps it alive until the last attempt has ended.
struct Delivery
{
    QByteArray body;
    QStringList bases;
    std::function<void(bool)> done;
};

// Tries one base at a time: the loop passes over unusable addresses, sends to the first usable one
// and returns, and a failed reply resumes at the next index. If the first of three bases is
// malformed and the second answers 500, the third is asked, and `done` gets false only if that
// fails too.
void tryBase(std::shared_ptr<Delivery> d, qsizetype index)
{
    for (; index < d->bases.size(); ++index) {
        const QUrl url(d->bases[index] + QStringLiteral("/v1/ping"), QUrl::StrictMode);
        // An empty base leaves "/v1/ping", which is a valid relative URL, hence the separate test
        // for a host.
        if (!url.isValid() || url.host().isEmpty())
            continue;
        HttpRequest req;
        req.url = url;
        req.method = "POST";
        req.headers = {{"content-type", "application/json"}};
        req.body = d->body;
        req.timeoutMs = kTimeoutMs;
        req.ignoreCache = false;
        AIServices::get()->client().send(req, [d, index](const HttpResponse &r) {
            // Any success status means the server took it: sending it again
            // elsewhere or at the next tick would count the user twice.
            if (r.status >= 200 && r.status < 300) {
                // Stamped before `done` runs, because the callback from pingIfDue lifts the
                // in-flight flag, and from then on only this date holds back a second report.
                Platform::get().defaults->setObject(kLastPingKey, Platform::get().clock->now());
                DebugLog::log(QStringLiteral("statistiques anonymes envoyées"));
                if (d->done)
                    d->done(true);
                return;
            }
            tryBase(d, index + 1);
        });
        return;
    }
    if (d->done)
        d->done(false);
}

} // namespace

Sources Sources::shared()
{
    Sources s;
    s.keptWords = [] { return qint64(WordStore::shared().words().size()); };
    s.streak = [] { return WordLog::shared().streak(); };
    s.recent = [] {
        const WordLog::Recent r = WordLog::shared().recentCount();
        return std::make_pair(r.days, r.entries);
    };
    return s;
}

// The functions hold references, so the store and the log must outlive the returned object.
Sources Sources::of(const WordStore &store, const WordLog &log)
{
    Sources s;
    s.keptWords = [&store] { return qint64(store.words().size()); };
    s.streak = [&log] { return log.streak(); };
    s.recent = [&log] {
        const WordLog::Recent r = log.recentCount();
        return std::make_pair(r.days, r.entries);
    };
    return s;
}

// The week number is not padded, so keys can be compared for equality but not sorted as text.
QString weekKey(const QDateTime &moment)
{
    int year = 0;
    const int week = moment.toLocalTime().date().weekNumber(&year);
    return QString::number(year) + u'-' + QString::number(week);
}

QVariantMap usageCounters(const UserDefaults &defaults)
{
    const QVariant stored = defaults.object(QStringLiteral("usage"));
    if (UserDefaults::kindOf(stored) != UserDefaults::Kind::Dictionary)
        return {};
    const QVariantMap usage = stored.toMap();
    for (auto it = usage.begin(); it != usage.end(); ++it)
        if (UserDefaults::kindOf(it.value()) != UserDefaults::Kind::Integer)
            return {};
    return usage;
}

// The switch and the consent must both allow it. A missing switch counts as on, but a missing
// consent still blocks the report.
bool isDue(const UserDefaults &defaults, const QDateTime &now)
{
    const QVariant allowed = defaults.object(QStringLiteral("anonStats"));
    if (UserDefaults::kindOf(allowed) == UserDefaults::Kind::Bool && !allowed.toBool())
        return false;
    if (Consent::state(defaults) != Consent::State::Accepted)
        return false;
    const QVariant last = defaults.object(kLastPingKey);
    // A stamp of another type or an invalid date counts as no report sent yet.
    if (UserDefaults::kindOf(last) != UserDefaults::Kind::Date || !last.toDateTime().isValid())
        return true;
    // Compares calendar weeks, not elapsed time: after a report on Sunday 29 December 2024
    // ("2024-52"), the next is due on Monday the 30th ("2025-1").
    return weekKey(last.toDateTime()) != weekKey(now);
}

QJsonObject body(const Sources &sources)
{
    const QVariantMap usage = usageCounters(*Platform::get().defaults);
    QJsonArray learned;
    for (const char *code : {"zh", "fr", "en", "th", "ja", "ru", "pl"})
        if (LangRule::isLearned(QString::fromLatin1(code)))
            learned.append(QString::fromLatin1(code));
    const auto recent = sources.recent ? sources.recent() : std::make_pair(qint64(0), qint64(0));
    // A source function left empty counts as 0. The usage counters go out whole, names included,
    // so any key added to them reaches the server as it is stored.
    return QJsonObject{
        {QStringLiteral("device"), DeviceId::get()},
        {QStringLiteral("version"), Updater::shared().currentBuild()},
        {QStringLiteral("mac"), QSysInfo::prettyProductName()},
        {QStringLiteral("lang"), Loc::contentLang(Loc::lang())},
        {QStringLiteral("learned"), learned},
        {QStringLiteral("words"), sources.keptWords ? sources.keptWords() : 0},
        {QStringLiteral("fiches"), counter(usage, QStringLiteral("fiches"))},
        {QStringLiteral("ai"), aiCount(usage)},
        {QStringLiteral("zones"), counter(usage, QStringLiteral("zone d'écran"))},
        {QStringLiteral("streak"), sources.streak ? sources.streak() : 0},
        {QStringLiteral("days7"), recent.first},
        {QStringLiteral("words7"), recent.second},
        {QStringLiteral("usage"), QJsonObject::fromVariantMap(usage)},
    };
}

void send(const QJsonObject &body, const QStringList &bases, std::function<void(bool)> done)
{
    auto d = std::make_shared<Delivery>();
    // Serialized once, so each base receives the same bytes.
    d->body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    d->bases = bases;
    d->done = std::move(done);
    tryBase(std::move(d), 0);
}

void pingIfDue(const Sources &sources, std::function<void(bool)> done)
{
    // "Oui, j'aide" sends at once and the start-up ping follows a few seconds
    // later: the stamp is only written when a server answers, so a report
    // still on its way must hold back the next one or the week counts twice.
    static bool inFlight = false;
    const Platform &p = Platform::get();
    // `done` is not called when nothing is sent.
    if (inFlight || !isDue(*p.defaults, p.clock->now()))
        return;
    // Must be set before sending: with no usable base the callback runs inside `send`, and setting
    // the flag afterwards would leave it on and block later reports.
    inFlight = true;
    send(body(sources), ServerClient::productBases(), [done = std::move(done)](bool accepted) {
        // Lifted after a failure too, so that a later call can try again in the same week.
        inFlight = false;
        if (done)
            done(accepted);
    });
}

} // namespace WeeklyStats
