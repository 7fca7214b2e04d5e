#pragma once

#include "hoverresult.h"
#include "snapshot.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>

// One short sentence of each language the pointer reads, and the word read in
// it. Read once after the start, off the main thread, so that a language's
// word lists, tagger and dictionaries are built before its first rest.
struct ReadingSample
{
    QString lang; // "fr", "en", "ja", "ru", "pl", "th"
    QString sentence;
    qsizetype index = 0; // UTF-16 offset of the word in `sentence`
    QString word;        // the word read there

    // The samples of the languages `reading` reads, other than Chinese (its
    // own warm-up reads its sample).
    static QList<ReadingSample> of(const Snapshot &reading);
    // The Chinese sample, which the dictionary's warm-up reads and whose
    // bubble the start paints unseen.
    static ReadingSample chinese();
    // `reading` with only this sample's language on: the sample read as that
    // language, whatever its words are in others.
    Snapshot only(const Snapshot &reading) const;

    // How a sample is read: `HoverLookup::result` on the program's
    // dictionary.
    using Read = std::function<std::optional<HoverResult>(const QString &text, qsizetype index,
                                                          const Snapshot &snapshot)>;
    // The sample read as this language alone, then, when it was found, as a
    // rest with every language of `reading` on reads it (what only the
    // choice between languages asks loads too); its first reading. Both on
    // the calling thread, a preparation's, never on the reading thread: a
    // rest made meanwhile would wait there behind them, on a busy machine
    // for hundreds of milliseconds. What that thread builds for itself (its
    // word cuts, its transliterators) its first rest builds in a few
    // milliseconds from what these reads loaded for the whole process.
    std::optional<HoverResult> prepare(const Snapshot &reading, const Read &read) const;
};
