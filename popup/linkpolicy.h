#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// What a click on a link in any of the program's rich texts may do. Only the
// program's own word-keeping links are handled inside; web addresses go to
// the browser; every other link is refused.
namespace LinkPolicy {

// The scheme of the links that keep a word ("vedidivid:" + the word).
inline constexpr char kSaveScheme[] = "vedidivid";
// Longest word a keeping link may carry, in UTF-16 code units.
inline constexpr int kMaxWordLength = 200;

// The keeping link of a word. The word is percent-encoded, so that any word
// (with blanks, "%" or "#") comes back unchanged from `route`.
QString saveLink(const QString &word);

struct Route
{
    enum class Kind { KeepWord, OpenExternal, Refused };
    Kind kind = Kind::Refused;
    QString word; // KeepWord: the word, percent-decoded once
    QUrl url;     // OpenExternal
};

// The word after the own scheme is an opaque string, decoded exactly once and
// never read as an address; empty or longer than kMaxWordLength is refused.
Route route(const QString &href);

// Routes and acts: `keepWord` for a keeping link, the desktop's URL opener
// for a web address. False when the link was refused.
bool follow(const QString &href, const std::function<void(const QString &word)> &keepWord);

}
