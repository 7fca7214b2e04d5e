#pragma once

#include "entry.h"
#include "wikiinfo.h"

#include <QJsonObject>

#include <QString>
#include <functional>
#include <optional>

// Encyclopedia summaries of names met in a lookup: which words are worth
// asking, and their classified summaries, cached for the life of the
// process (misses included) under "lang|title".
namespace WikiLookup {

// Capitalised names, Chinese words with capitalised pinyin, and dishes.
// `ownCapital`: the word's capital is its own, not its sentence's
// (SentenceCapital); a sentence's first word is no name for its capital.
bool isCandidate(const QString &word, const QString &lang, const EntryList &entries, const QString &gloss,
                 bool ownCapital = true);
// `done` runs once on the main thread, with the summary or none. Answers
// without an HTTP status are not cached: a dropped connection is asked again.
void fetch(const QString &title, const QString &lang, std::function<void(std::optional<WikiInfo>)> done);
// The cached answer of a key, when there is one (the outer optional).
std::optional<std::optional<WikiInfo>> cached(const QString &title, const QString &lang);
// The summary of an accepted answer, or none when it is of no kind.
std::optional<WikiInfo> summaryOf(const QJsonObject &object, const QString &askedTitle);

} // namespace WikiLookup
