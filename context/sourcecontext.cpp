/*
 * Holds the work the user is reading or watching, with its recent titles, emojis, terms and
 * summaries. A title arrives typed or recognised, goes through setCurrent, which stores it,
 * rebuilds the term index and publishes an immutable snapshot, and may then be refined by an AI
 * answer. Clock, settings, AI, network and front window come in as services, many of which may be
 * absent. Answers come back through callbacks that first check that the object still exists.
 * Services for the shared instance must be set before its first use.
 */
#include "sourcecontext.h"

#include "activewindow.h"
#include "ai.h"
#include "aiavailability.h"
#include "ailabel.h"
#include "debuglog.h"
#include "httpclient.h"
#include "onlineservices.h"
#include "localmodel.h"
#include "journalfile.h"
#include "loc.h"
#include "platform.h"
#include "termindex.h"
#include "termlines.h"
#include "usage.h"
#include "userdefaults.h"
#include "workemoji.h"

#include <QCoreApplication>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>

namespace {

// "glossaire.json" -> "glossaire-paire.json", beside it.
QString pairPath(const QString &glossaryPath)
{
    // completeBaseName drops the last suffix alone, so "a.b.json" gives "a.b-paire.json".
    const QFileInfo info(glossaryPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-paire.json"));
}

using GlossaryFiles::composed;

const QString kSource = QStringLiteral("ctxSource");
// Holds a copy of the title under ctxSource while that work is one the program recognised. The
// constructor compares the two to tell it from a typed one.
const QString kAuto = QStringLiteral("ctxAuto");
const QString kRecent = QStringLiteral("ctxRecent");
const QString kEmoji = QStringLiteral("ctxEmoji");

SourceContextServices &sharedServices()
{
    static SourceContextServices services;
    return services;
}

// Strips matching characters from both ends and leaves those inside. Text made only of such
// characters gives an empty string.
QString trimmedOf(const QString &text, const std::function<bool(QChar)> &strip)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && strip(text.at(b)))
        ++b;
    while (e > b && strip(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

QString firstCharacters(const QString &text, int count)
{
    // Cut between characters as the user sees them, never inside one.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int n = 0;
    while (n < count && finder.toNextBoundary() != -1)
        ++n;
    // When the text runs out first, the finder has returned -1 and its position is no longer
    // usable, so the whole text is returned. With "ab" and a count of 3, n stops at 2.
    return n < count ? text : text.left(finder.position());
}

} // namespace

SourceContextServices SourceContextServices::program()
{
    SourceContextServices s;
    const Platform &p = Platform::get();
    s.defaults = p.defaults;
    // The closures hold their own shared pointers, so the clock and the toast sink live as long as
    // these services do.
    const std::shared_ptr<Clock> clock = p.clock;
    s.now = [clock] { return clock->now(); };
    const std::shared_ptr<ToastSink> toasts = p.toasts;
    s.toast = [toasts](const QString &text, double seconds) {
        if (toasts)
            toasts->show(text, seconds);
    };
    s.bumpUsage = [](const QString &name) { Usage::bump(name); };
    s.canUseAI = [] { return Grammar::canUseAI(); };
    s.ask = [](const QString &prompt, const QString &system, std::function<void(std::optional<QString>)> done) {
        // The provider is looked up at each question, so a changed choice applies from the next
        // one.
        const AIProvider provider = AI::effectiveProvider();
        // The local model takes the prompt alone.
        if (provider == AIProvider::apple) {
            Grammar::askAppleModel(prompt, std::move(done));
            return;
        }
        // This route delivers a plain string, so the optional is always filled here; callers still
        // have to test the text with isUnusableAnswer.
        AI::ask(provider, prompt, system, AI::defaultMaxTokens, std::nullopt,
                [done = std::move(done)](QString answer) { done(std::move(answer)); });
    };
    s.http = p.http;
    s.lang = [] { return Loc::lang(); };
    s.termsTitle = [] { return AILabels::title(AILabel::terms); };
    s.glossaryPath = p.dataDir + QStringLiteral("/glossaire.json");
    s.versionsPath = p.dataDir + QStringLiteral("/glossaire-versions.json");
    return s;
}

// Restores the current work, recent titles and emojis from the settings, checking the type of each
// stored value since it may be anything. Without a settings store it starts empty. The recognition
// deadline starts at the epoch, that is, already past.
SourceContext::SourceContext(SourceContextServices services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_autoUntil(QDateTime::fromMSecsSinceEpoch(0)),
      m_snapshot(std::make_shared<const Snapshot>())
{
    UserDefaults *d = m_services.defaults.get();
    QString source = d ? d->string(kSource) : QString();
    if (d) {
        // A work that was current only because it was recognised is not
        // carried into a new run.
        const QVariant a = d->object(kAuto);
        // If the user typed another work after the recognition, the two values differ and the
        // typed one is kept.
        if (a.typeId() == QMetaType::QString && !a.toString().isEmpty() && a.toString() == source) {
            source.clear();
            d->setString(kSource, QString());
        }
        // Removed whether or not it matched, so a mark from an earlier run is considered once
        // only.
        d->remove(kAuto);
        const QVariant r = d->object(kRecent);
        if (r.typeId() == QMetaType::QVariantList) {
            QStringList recent;
            bool ok = true;
            for (const QVariant &v : r.toList()) {
                ok = ok && v.typeId() == QMetaType::QString;
                recent << composed(v.toString());
            }
            // All or nothing: a single entry of another type leaves the list as it was, rather
            // than loading part of it.
            if (ok)
                m_recent = recent;
        }
        const QVariant e = d->object(kEmoji);
        if (e.typeId() == QMetaType::QVariantMap) {
            const QVariantMap map = e.toMap();
            QMap<QString, QString> emojis;
            bool ok = true;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                ok = ok && it.value().typeId() == QMetaType::QString;
                emojis.insert(composed(it.key()), it.value().toString());
            }
            if (ok)
                m_emojis = emojis;
        }
    }
    m_current = composed(source.isNull() ? QString() : source);
    m_glossaryFile = std::make_unique<JournalFile>(
        m_services.glossaryPath, QStringLiteral("glossaire"),
        QStringLiteral("Le glossaire des œuvres ne peut pas être enregistré ; il reste en mémoire :"));
    m_versionsFile = std::make_unique<JournalFile>(
        m_services.versionsPath, QStringLiteral("glossaire-versions"),
        QStringLiteral("Le glossaire des œuvres ne peut pas être enregistré ; il reste en mémoire :"));
    m_pairFile = std::make_unique<JournalFile>(
        pairPath(m_services.glossaryPath), QStringLiteral("glossaire-paire"),
        QStringLiteral("Le glossaire des œuvres ne peut pas être enregistré ; il reste en mémoire :"));
    // A pair that could not be written is written again with the two files
    // after it, from what is in memory then.
    m_pairFile->setRetry([this] { saveGlossary(); });
    loadGlossary();
}

SourceContext::~SourceContext() = default;

// Takes effect only before the first call of shared(), which copies the services once. A set
// without `defaults` is replaced there as a whole by the program's own.
void SourceContext::setSharedServices(SourceContextServices services)
{
    sharedServices() = std::move(services);
}

namespace {
// Kept apart from shared() so that sharedExists() can look at the pointer without creating the
// object.
SourceContext *&sharedInstance()
{
    static SourceContext *instance = nullptr;
    return instance;
}
} // namespace

SourceContext &SourceContext::shared()
{
    // Threads that arrive together wait here until the instance is built. As a QObject it belongs
    // to the thread that made the first call. It is allocated without a parent, so static
    // destruction at exit does not delete it.
    static std::once_flag once;
    std::call_once(once, [] {
        SourceContextServices s = sharedServices();
        if (!s.defaults)
            s = SourceContextServices::program();
        sharedInstance() = new SourceContext(std::move(s));
    });
    return *sharedInstance();
}

bool SourceContext::sharedExists()
{
    return sharedInstance() != nullptr;
}

// The lock covers only the copy of the pointer. The caller can keep the snapshot as long as it
// likes, since publishSnapshot puts a new one in place and does not alter the old.
std::shared_ptr<const SourceContext::Snapshot> SourceContext::snapshot() const
{
    std::lock_guard<std::mutex> guard(m_snapshotLock);
    return m_snapshot;
}

void SourceContext::publishSnapshot()
{
    auto s = std::make_shared<Snapshot>();
    s->current = m_current;
    // value() gives an empty map when there is no current work or it has no terms.
    s->terms = m_glossary.value(m_current);
    s->banned = m_extra.banned.value(m_current);
    {
        // The lock ends before changed() is emitted. A slot called directly may ask for
        // snapshot(), and would block on this non-recursive mutex if it were still held.
        std::lock_guard<std::mutex> guard(m_snapshotLock);
        m_snapshot = std::move(s);
    }
    emit changed();
}

QDateTime SourceContext::now() const
{
    return m_services.now ? m_services.now() : QDateTime::currentDateTime();
}

QString SourceContext::frontAppId() const
{
    // An unknown front window gives an empty id. endAutoWork compares ids the same way, so if the
    // window is unknown both times, only the deadline ends the work.
    if (!m_services.frontWindow)
        return {};
    const std::optional<FrontWindow> w = m_services.frontWindow->front();
    return w ? w->appId : QString();
}

// --- Stored fields ---

void SourceContext::setCurrent(const QString &work)
{
    m_current = composed(work);
    if (m_services.defaults)
        m_services.defaults->setString(kSource, m_current);
    // Rebuilt before the snapshot is published, so listeners to changed() find an index that
    // already fits the new work.
    TermIndex::rebuild(m_glossary, m_current);
    // Choosing another work ends the recognised state. recognizeWork sets m_autoWork to the same
    // title first, so its own call here keeps the mark.
    if (m_autoWork && *m_autoWork != m_current) {
        m_autoWork.reset();
        if (m_services.defaults)
            m_services.defaults->remove(kAuto);
    }
    publishSnapshot();
}

void SourceContext::setRecent(QStringList recent)
{
    m_recent = std::move(recent);
    if (m_services.defaults)
        m_services.defaults->setObject(kRecent, QVariant(m_recent));
    emit changed();
}

void SourceContext::setEmojis(QMap<QString, QString> emojis)
{
    m_emojis = std::move(emojis);
    if (m_services.defaults) {
        // Converted because the constructor accepts only a QVariantMap of strings when it reads
        // this key back.
        QVariantMap map;
        for (auto it = m_emojis.cbegin(); it != m_emojis.cend(); ++it)
            map.insert(it.key(), it.value());
        m_services.defaults->setObject(kEmoji, map);
    }
    emit changed();
}

// Changes memory, the index and the snapshot, and writes no file.
void SourceContext::setGlossary(Glossary glossary)
{
    m_glossary = std::move(glossary);
    TermIndex::rebuild(m_glossary, m_current);
    publishSnapshot();
}

void SourceContext::addRecent(const QString &work)
{
    const QString w = composed(work);
    QStringList r = m_recent;
    // Removing before prepending keeps titles unique and moves a known one to the front: adding C
    // to A, B, C gives C, A, B. Each step goes through setRecent, so it is stored and signalled.
    r.removeAll(w);
    setRecent(r);
    r.prepend(w);
    setRecent(r);
    if (r.size() > kMaxRecent)
        setRecent(r.mid(0, kMaxRecent));
}

// --- Typed and recognised work ---

void SourceContext::setWork(const QString &text)
{
    const QString name = composed(text.trimmed());
    // Blank text means no work: it clears the current one and leaves the recent list and the usage
    // count alone.
    if (name.isEmpty()) {
        setCurrent(QString());
        return;
    }
    if (m_services.bumpUsage)
        m_services.bumpUsage(QStringLiteral("œuvre"));
    // The typed title is in use at once; the official one replaces it later if a usable answer
    // comes.
    setCurrent(name);
    addRecent(name);
    if (!m_services.canUseAI || !m_services.canUseAI() || !m_services.ask) {
        QMap<QString, QString> e = m_emojis;
        e.insert(name, WorkEmoji::fallback(name));
        setEmojis(e);
        return;
    }
    // Set before asking, so that an answer delivered within the call itself can still clear it.
    m_busy = true;
    emit changed();
    const QString prompt = QStringLiteral("L'utilisateur regarde ou lit : « ") + name
                           + QStringLiteral(" ». Donne le titre officiel exact de cette œuvre ou de ce sujet en ")
                           + Loc::languageName() + QStringLiteral(", ")
                           + QStringLiteral("suivi du titre original entre parenthèses s'il est différent. "
                                            "Réponds uniquement par le titre, sans phrase.");
    QPointer<SourceContext> self(this);
    m_services.ask(prompt, QStringLiteral("Réponds uniquement par le titre demandé."),
                   [self, name](std::optional<QString> answer) {
                       if (self)
                           self->applyOfficialTitle(answer, name);
                   });
}

void SourceContext::applyOfficialTitle(const std::optional<QString> &answer, const QString &name)
{
    // Cleared before the answer is judged, so a refused or missing answer also ends the busy
    // state.
    m_busy = false;
    emit changed();
    if (!answer || AI::isUnusableAnswer(answer))
        return;
    // Takes off the quotes, spaces and full stops a model tends to put round a title: "« Dune. »"
    // becomes "Dune".
    const QString title = composed(trimmedOf(*answer, [](QChar c) {
        return c.isSpace() || c == u'«' || c == u'»' || c == u'"' || c == u'“' || c == u'”' || c == u'.';
    }));
    // An answer that is too long or spans lines is not taken as a title, and the typed name stays
    // current.
    if (title.isEmpty() || TermIndex::characterCount(title) > kMaxTitle || title.contains(u'\n')
        || title.contains(u'\r'))
        return;
    // The typed name leaves the recent list, so the work is listed once, under its official title.
    QStringList r = m_recent;
    r.removeAll(name);
    setRecent(r);
    setCurrent(title);
    addRecent(title);
    requestEmoji(title);
}

void SourceContext::recognizeWork(const QString &title)
{
    const QString t = composed(title);
    if (t.isEmpty())
        return;
    // Seeing the same work again only moves the deadline; the app noted at first recognition
    // stays.
    if (m_autoWork && *m_autoWork == t) {
        m_autoUntil = now().addSecs(kAutoWindowSeconds);
        return;
    }
    // Recognition fills an empty place only. A work already current, typed or recognised, is not
    // replaced.
    if (!m_current.isEmpty())
        return;
    m_autoApp = frontAppId();
    m_autoUntil = now().addSecs(kAutoWindowSeconds);
    // Set before setCurrent, so that listeners to its changed() already see this work as a
    // recognised one.
    m_autoWork = t;
    setCurrent(t);
    if (m_services.defaults)
        m_services.defaults->setString(kAuto, t);
    DebugLog::log(QStringLiteral("œuvre reconnue → contexte « %1 » (app %2)").arg(t, m_autoApp));
    if (m_services.toast)
        m_services.toast(QStringLiteral("📘 ") + Loc::t(QStringLiteral("Œuvre reconnue :")) + u' ' + shortTitle(t),
                         2.0);
}

void SourceContext::endAutoWork()
{
    if (!m_autoWork)
        return;
    // The current work has moved on by other means, so only the mark is dropped and the current
    // work is left as it is.
    if (m_current != *m_autoWork) {
        m_autoWork.reset();
        emit changed();
        return;
    }
    // The program's own windows (a bubble clicked, the settings) are no
    // other program coming to the front.
    const std::optional<FrontWindow> front = m_services.frontWindow ? m_services.frontWindow->front() : std::nullopt;
    const bool sameApp = (front && front->ownProgram) || (front ? front->appId : QString()) == m_autoApp;
    // Each call made in time from the same app moves the deadline on, so the window runs from the
    // last such call, not from the recognition.
    if (sameApp && now() <= m_autoUntil) {
        m_autoUntil = now().addSecs(kAutoWindowSeconds);
        return;
    }
    // Copied before the reset because the log line below still needs it.
    const QString title = *m_autoWork;
    m_autoWork.reset();
    if (m_services.defaults)
        m_services.defaults->remove(kAuto);
    setCurrent(QString());
    DebugLog::log(QStringLiteral("œuvre reconnue « %1 » : fin (autre app ou 30 min)").arg(title));
}

// Drops the part from " (" on, usually the original title, then shortens what is left. A head of
// 18 characters stays whole; one of 19 becomes its first 16 and "…", 17 in all.
QString SourceContext::shortTitle(const QString &title)
{
    const qsizetype paren = title.indexOf(QStringLiteral(" ("));
    const QString head = paren < 0 ? title : title.left(paren);
    if (TermIndex::characterCount(head) > 18)
        return firstCharacters(head, 16) + QStringLiteral("…");
    return head;
}

// --- Emoji ---

QString SourceContext::emojiFor(const QString &title)
{
    const QString t = composed(title);
    const QString known = m_emojis.value(t);
    if (!known.isEmpty())
        return known;
    // The caller gets the fallback now and the request waits for the event loop. Without AI,
    // requestEmoji emits changed() at once, which would otherwise happen inside this call.
    QPointer<SourceContext> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, t] {
            if (self)
                self->requestEmoji(t);
        },
        Qt::QueuedConnection);
    return WorkEmoji::fallback(t);
}

void SourceContext::requestEmoji(const QString &title)
{
    const QString t = composed(title);
    // A title with a stored emoji, or one whose answer is still awaited, is not asked about again,
    // however often emojiFor is called.
    if (t.isEmpty() || m_emojis.contains(t) || m_asking.contains(t))
        return;
    if (!m_services.canUseAI || !m_services.canUseAI() || !m_services.ask) {
        QMap<QString, QString> e = m_emojis;
        e.insert(t, WorkEmoji::fallback(t));
        setEmojis(e);
        return;
    }
    m_asking.insert(t);
    const QString prompt = QStringLiteral("Œuvre ou sujet : « ") + t
                           + QStringLiteral(" ». Donne UN SEUL emoji qui l'évoque le mieux (son univers, son héros, "
                                            "son objet célèbre). ")
                           + QStringLiteral("Réponds uniquement par l'emoji.");
    QPointer<SourceContext> self(this);
    m_services.ask(prompt, QStringLiteral("Réponds uniquement par un emoji."), [self, t](std::optional<QString> answer) {
        if (!self)
            return;
        // A missing or unusable answer stores the fallback, which also settles the title: later
        // requests find it in m_emojis.
        QString emoji = WorkEmoji::fallback(t);
        if (answer && !AI::isUnusableAnswer(answer))
            emoji = WorkEmoji::first(*answer).value_or(emoji);
        QMap<QString, QString> e = self->m_emojis;
        e.insert(t, emoji);
        self->setEmojis(e);
        // Taken out only after the emoji is stored, so a listener to changed() that asks again
        // starts no second question.
        self->m_asking.remove(t);
    });
}

void SourceContext::setEmoji(const QString &text, const QString &title)
{
    // When no emoji is found in the text, the one already stored stays.
    const std::optional<QString> emoji = WorkEmoji::last(text);
    if (!emoji)
        return;
    QMap<QString, QString> e = m_emojis;
    e.insert(composed(title), *emoji);
    setEmojis(e);
}

// A blank setting means the default server. Trailing slashes go because summaryUrl appends a path
// that starts with one, and each "%1" becomes the language code.
QString SourceContext::summaryServer(const QString &chosen, const QString &lang)
{
    QString base = chosen.trimmed().isEmpty() ? kDefaultSummaryServer : chosen.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base.replace(QLatin1String("%1"), lang);
}

std::optional<QString> SourceContext::summaryUrl(const QString &title) const
{
    if (m_services.defaults && !OnlineServices::isOn(OnlineService::WorkSummaries, *m_services.defaults))
        return std::nullopt;
    const QString lang = m_services.lang ? m_services.lang() : QStringLiteral("fr");
    const QString base =
        summaryServer(m_services.defaults ? m_services.defaults->string(kSummaryServerKey) : QString(), lang);
    const QUrl baseUrl(base);
    const bool https = baseUrl.scheme() == u"https";
    const bool loopback = baseUrl.scheme() == u"http" && baseUrl.host() == u"127.0.0.1";
    if (!baseUrl.isValid() || baseUrl.host().isEmpty() || (!https && !loopback))
        return std::nullopt;
    // The page name is the title without its bracketed part, with underscores for spaces: "Blade
    // Runner (1982)" asks for "Blade_Runner". A title that starts with " (" leaves nothing, and so
    // no URL.
    const qsizetype paren = title.indexOf(QStringLiteral(" ("));
    QString name = paren < 0 ? title : title.left(paren);
    name.replace(u' ', u'_');
    if (name.isEmpty())
        return std::nullopt;
    // One path segment: "/" inside a title is sent as %2F.
    const QByteArray segment = QUrl::toPercentEncoding(name);
    // Percent-encoding leaves pure ASCII ("é" becomes "%C3%A9"), so reading the bytes as Latin-1
    // loses nothing.
    return base + QStringLiteral("/api/rest_v1/page/summary/") + QString::fromLatin1(segment);
}

// `done` may run before this returns, when the summary is cached or no request can be made, or
// later with the answer. Callers must cope with both.
void SourceContext::fetchSummary(const QString &title, std::function<void(std::optional<QString>)> done)
{
    if (const auto it = m_summaries.constFind(title); it != m_summaries.cend()) {
        done(*it);
        return;
    }
    const std::optional<QString> url = summaryUrl(title);
    if (!url || !m_services.http) {
        done(std::nullopt);
        return;
    }
    // One request per title at a time; later askers wait for its answer.
    auto waiting = m_summaryWaiting.find(title);
    if (waiting != m_summaryWaiting.end()) {
        waiting->append(std::move(done));
        return;
    }
    // Registered before sending, so that an answer arriving within send() finds its callback.
    m_summaryWaiting.insert(title, {std::move(done)});
    HttpRequest request;
    // The text is already percent-encoded and is parsed as such, which keeps a "%2F" inside its
    // segment.
    request.url = QUrl::fromEncoded(url->toLatin1(), QUrl::StrictMode);
    request.timeoutMs = 10000;
    // A renamed page answers with its new title on the same host.
    request.followRedirects = true;
    QPointer<SourceContext> self(this);
    m_services.http->send(request, [self, title](const HttpResponse &response) {
        if (!self)
            return;
        std::optional<QString> summary;
        // Only a successful answer is a summary: an error page may carry an
        // "extract" of its own.
        if (response.status >= 200 && response.status < 300) {
            // A body that is not JSON gives a null document, so the extract is undefined and the
            // summary stays empty.
            const QJsonDocument doc = QJsonDocument::fromJson(response.body);
            const QJsonValue extract = doc.isObject() ? doc.object().value(QLatin1String("extract")) : QJsonValue();
            if (extract.isString() && !extract.toString().isEmpty()) {
                summary = firstCharacters(extract.toString(), kSummaryLength);
                // Only a found summary is cached, already cut to length. After a failure the next
                // call sends a new request.
                self->m_summaries.insert(title, *summary);
            }
        }
        // The list is taken out of the map before the callbacks run, so one that asks for the same
        // title again does not change the list being walked.
        const auto callbacks = self->m_summaryWaiting.take(title);
        for (const auto &cb : callbacks)
            cb(summary);
    });
}
