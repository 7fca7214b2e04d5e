#pragma once

#include "ocrrecognition.h"

#include <QList>
#include <QStringList>

struct Snapshot;

// Which recognition models a line needs: decided here once for the
// pointer's passes, the region capture and the subtitle band.
namespace LineModels {

// The models of one pass of the pointer's read ("zh", "th", "ja", "ru",
// "latin"; any other reads Chinese), in order of preference: the pass's
// own languages (the user's Chinese script first; for "latin" those of
// `reader.latin`, all three when it is empty), then for Thai and Russian
// English, which their lines often hold too.
QStringList ofPass(const QString &pass, const OcrReader &reader = {});

// The models of the languages `read` holds on, each pass's own and no
// helper, in the passes' order: the Chinese scripts (`chineseScript`
// first), Thai, Japanese, Russian, then French, English and Polish.
QStringList ofLanguagesRead(const Snapshot &read, const QString &chineseScript);
// The languages of the "latin" pass that `read` holds on ("fr", "en",
// "pl"), as `OcrReader::latin` takes them.
QStringList latinRead(const Snapshot &read);
// The same for the languages the shared settings read now, with the hold
// key counted as held: what an explicit read (a region, the band) reads.
QStringList ofLanguagesReadNow();

// `models` grouped for reading a whole region once per group, in order:
// the Chinese scripts together (each reads the other's glyphs as its own,
// and together the second is read where the first is unsure), first; each
// other model alone.
QList<QStringList> regionGroups(const QStringList &models);

} // namespace LineModels
