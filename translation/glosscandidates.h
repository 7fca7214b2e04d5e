#pragma once

#include "cedict.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The reverse lookup of the Chinese dictionary: the headwords whose English
// senses match an English gloss, best first. The first call on a dictionary
// snapshot builds a lower-cased index of every sense (a walk of the whole
// dictionary); later calls search that index. Both run on the thread pool,
// over the dictionary's immutable snapshot. Any thread.
namespace GlossCandidates {

using Snapshot = std::shared_ptr<const CEDict::Tables>;

QStringList glossCandidates(const Snapshot &dict, const QString &query, int limit, bool simplified);

// Runs glossCandidates on the thread pool and hands the result to `done` on
// the main thread.
void glossCandidatesOffMain(const CEDict &dict, const QString &query, int limit, bool simplified,
                            std::function<void(QStringList)> done);

} // namespace GlossCandidates
