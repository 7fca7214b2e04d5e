/*
 * Builds word-keeping links and decides what a clicked link may do. route() only classifies,
 * starting from Refused so that a link must earn acceptance, and follow() acts on its verdict.
 */
#include "linkpolicy.h"

#include "debuglog.h"
#include "platform.h"

namespace LinkPolicy {

QString saveLink(const QString &word)
{
    return QString::fromLatin1(kSaveScheme) + u':' + QString::fromLatin1(QUrl::toPercentEncoding(word));
}

Route route(const QString &href)
{
    Route r;
    const QString prefix = QString::fromLatin1(kSaveScheme) + u':';
    if (href.startsWith(prefix, Qt::CaseInsensitive)) {
        const QString word = QUrl::fromPercentEncoding(href.mid(prefix.size()).toUtf8());
        // The length is checked after decoding, so "%C3%A9" counts as one code unit, not six.
        if (word.isEmpty() || word.size() > kMaxWordLength)
            return r;
        r.kind = Route::Kind::KeepWord;
        r.word = word;
        return r;
    }
    // Strict parsing makes a malformed address invalid instead of repairing it.
    const QUrl url(href, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty()) {
        r.kind = Route::Kind::OpenExternal;
        r.url = url;
    }
    return r;
}

bool follow(const QString &href, const std::function<void(const QString &word)> &keepWord)
{
    const Route r = route(href);
    switch (r.kind) {
    case Route::Kind::KeepWord:
        if (keepWord)
            keepWord(r.word);
        // True means the link was recognised, even when no callback was there to keep the word.
        return true;
    case Route::Kind::OpenExternal:
        if (Platform::get().urls)
            Platform::get().urls->open(r.url);
        return true;
    case Route::Kind::Refused:
        break;
    }
    DebugLog::log(QStringLiteral("lien refusé : « %1 »").arg(href.left(80)));
    return false;
}

}
