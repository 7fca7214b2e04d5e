/*
 * Judges whether a word deserves an encyclopedia lookup, and fetches, classifies and caches its
 * summary. fetch answers from the cache when it can; otherwise it sends a request, and the reply
 * passes through summaryOf and store before `done` is called. The cache is one map for the whole
 * process, guarded by a mutex. isCandidate is a separate test that fetch does not make, so callers
 * have to apply it themselves.
 */
#include "wikilookup.h"

#include "extrasservices.h"
#include "graphemes.h"
#include "wikiclient.h"
#include "wikikind.h"

#include <QHash>
#include <QJsonObject>
#include <QMutex>
#include <memory>

namespace {

struct Cache
{
    QMutex lock;
    // A missing key means nothing is known yet; a key holding none means the answer gave no usable
    // summary. Entries stay for the life of the process.
    QHash<QString, std::optional<WikiInfo>> map;
};

Cache &cache()
{
    static Cache c;
    return c;
}

// Goes by Unicode category, so "É" and "Б" count, while characters of a script without case, such
// as Chinese, do not.
bool isUpperLetter(QChar c)
{
    return c.isUpper();
}

void store(const QString &key, const std::optional<WikiInfo> &value)
{
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    c.map.insert(key, value);
}

} // namespace

bool WikiLookup::isCandidate(const QString &word, const QString &lang, const EntryList &entries, const QString &gloss,
                             bool ownCapital)
{
    const int n = Graphemes::count(word);
    if (n < 2 || n > 40)
        return false;
    if (lang == u"zh") {
        for (const Entry &e : entries) {
            // front() must not be called on an empty string, so entries without pinyin are passed
            // over.
            if (e.pinyin.isEmpty())
                continue;
            if (isUpperLetter(e.pinyin.front()))
                return true;
        }
        QStringList defs;
        // Only the first three entries are read, and the words below match as substrings, so
        // "seafood" counts through "food".
        for (const Entry &e : entries.mid(0, 3))
            defs += e.defs;
        const QString text = defs.join(u' ').toLower();
        for (const char *k : {"dish", "cuisine", "noodle", "dumpling", "soup", "snack", "food"})
            if (text.contains(QLatin1String(k)))
                return true;
        return false;
    }
    // All three conditions are needed: with ownCapital set, "Rome" passes, while "rome" fails on
    // its first letter and "Ur" on its length.
    if (n >= 4 && isUpperLetter(word.front()) && ownCapital)
        return true;
    const QString text = gloss.toLower();
    // The space after "plat" keeps words such as "platine" from matching.
    for (const QString &k : {QStringLiteral("plat "), QStringLiteral("spécialité culinaire"), QStringLiteral("dish"),
                             QStringLiteral("cuisine")})
        if (text.contains(k))
            return true;
    return false;
}

// The outer optional says whether the answer is known, the inner one what it was.
std::optional<std::optional<WikiInfo>> WikiLookup::cached(const QString &title, const QString &lang)
{
    const QString key = lang + u'|' + title;
    Cache &c = cache();
    QMutexLocker locker(&c.lock);
    const auto it = c.map.constFind(key);
    if (it == c.map.cend())
        return std::nullopt;
    return *it;
}

std::optional<WikiInfo> WikiLookup::summaryOf(const QJsonObject &o, const QString &askedTitle)
{
    const QString description = o.value(QStringLiteral("description")).toString();
    const QString extract = o.value(QStringLiteral("extract")).toString();
    const std::optional<WikiInfo::Kind> kind =
        WikiKind::classify(description + QStringLiteral(" · ") + Graphemes::firstCharacters(extract, 220));
    if (!kind)
        return std::nullopt;
    WikiInfo info;
    info.kind = *kind;
    const QJsonValue title = o.value(QStringLiteral("title"));
    info.title = title.isString() ? title.toString() : askedTitle;
    info.description = description;
    info.extract = Graphemes::firstCharacters(extract, 700);
    // toObject gives an empty object for a missing or mistyped value, so an absent level ends in
    // no address rather than an error.
    info.image = WikiClient::outsideUrl(o.value(QStringLiteral("thumbnail")).toObject().value(QStringLiteral("source")));
    info.page = WikiClient::outsideUrl(o.value(QStringLiteral("content_urls"))
                                           .toObject()
                                           .value(QStringLiteral("desktop"))
                                           .toObject()
                                           .value(QStringLiteral("page")));
    return info;
}

void WikiLookup::fetch(const QString &title, const QString &lang, std::function<void(std::optional<WikiInfo>)> done)
{
    if (const std::optional<std::optional<WikiInfo>> hit = cached(title, lang)) {
        // On a hit `done` runs before fetch returns, so a caller must be ready for it by then. A
        // remembered none is passed on without a new request.
        done(*hit);
        return;
    }
    const QString edition = WikiClient::edition(lang);
    const std::optional<QUrl> url = WikiClient::summaryUrl(edition, title);
    if (!url) {
        done(std::nullopt);
        return;
    }
    const QByteArray acceptLanguage = edition == u"zh" ? QByteArray("zh-cn") : QByteArray();
    // Must have the same form as the key in cached, e.g. "fr|Paris". It uses the language, not the
    // edition, so "de|Paris" and "en|Paris" are kept apart though both ask the English edition.
    const QString key = lang + u'|' + title;
    ExtrasServices::get()->client().send(
        WikiClient::fullRequest(*url, acceptLanguage), [key, title, done = std::move(done)](const HttpResponse &r) {
            std::optional<WikiInfo> info;
            if (const std::optional<QJsonObject> o = WikiClient::acceptStrict(r))
                info = summaryOf(*o, title);
            // A 404 or a page of no known kind is stored as none; a time-out is not stored, so the
            // next fetch asks again.
            if (WikiClient::isRememberable(r))
                store(key, info);
            done(info);
        });
}
