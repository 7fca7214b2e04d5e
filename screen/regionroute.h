#pragma once

#include "regiontextsink.h"

#include <QPointF>
#include <QString>
#include <optional>

class CEDict;

// Hands the text read in a region to the word lookup or the sentence bubble.
class RegionRoute
{
public:
    // A Han text of 1 to 7 characters that the dictionary lacks, widened
    // inside its line to the longest dictionary word that holds it (at most
    // 4 characters more on each side; the first of equally long ones).
    static std::optional<QString> widenRegionWord(const QString &text, const QString &line, const CEDict &dict);

    // The word or sentence for `text` (the region's recognised text, `line`
    // the line around the pointer): a dictionary word, a widened word, a
    // Latin text without spaces or a Thai or kana text that is one word (the
    // word a rest on its start reads holds it all) opens the word bubble,
    // anything else the sentence bubble; the bubble shown is pinned. An empty
    // text says so.
    static void showRegionText(RegionTextSink &sink, const QString &text, const QString &line, QPointF start,
                               const CEDict &dict);

    // A recognised text as the diagnostic log may show it: its length and
    // its first 10 characters at most.
    static QString logged(const QString &text);
};
