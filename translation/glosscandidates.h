#pragma once

#include "cedict.h"

#include <QString>
#include <QStringList>

// The reverse lookup of the Chinese dictionary: the headwords whose English
// senses match an English gloss, best first. It walks the whole dictionary,
// so it runs on the thread pool, over the dictionary's immutable snapshot.
namespace GlossCandidates {

QStringList glossCandidates(const CEDict::Map &map, const QString &query, int limit, bool simplified);

// Runs glossCandidates on the thread pool and hands the result to `done` on
// the main thread.
void glossCandidatesOffMain(const CEDict &dict, const QString &query, int limit, bool simplified,
                            std::function<void(QStringList)> done);

} // namespace GlossCandidates
