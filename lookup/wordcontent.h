#pragma once

#include "hoverresult.h"

#include <QStringList>
#include <QTextDocument>
#include <memory>
#include <optional>

// What a word bubble shows of its dictionary entry: the entry rendered when
// it came as HTML, the definition parsed from that text (else the one read
// with the word), its header and its essential senses.
struct WordContent
{
    static constexpr qsizetype kHeaderLength = 160;

    std::shared_ptr<QTextDocument> rich; // null when the entry had no HTML, or it rendered to nothing
    std::optional<ParsedDef> parsed;
    QString header;
    QStringList essentials;

    // The content of a word result, rendered at `scale`; empty for a Chinese one.
    static WordContent of(const HoverResult &result, double scale);
};
