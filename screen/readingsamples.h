#pragma once

#include "snapshot.h"

#include <QList>
#include <QString>

// One short sentence of each language the pointer reads, and the word read in
// it. Read once after the start, off the main thread, so that a language's
// word lists, tagger and dictionaries are built before its first rest.
struct ReadingSample
{
    QString lang; // "fr", "en", "ja", "ru", "pl", "th"
    QString sentence;
    qsizetype index = 0; // UTF-16 offset of the word in `sentence`

    // The samples of the languages `reading` reads, other than Chinese (its
    // own warm-up reads its sample).
    static QList<ReadingSample> of(const Snapshot &reading);
    // `reading` with only this sample's language on: the sample read as that
    // language, whatever its words are in others.
    Snapshot only(const Snapshot &reading) const;
};
