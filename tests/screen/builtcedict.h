#pragma once

#include "builtdata.h"
#include "cedict.h"

// The Chinese dictionary the build makes, with its word frequencies, as the
// program loads it; loaded once for the test. Call REQUIRE_BUILT_DATA for
// "cedict.txt", "unihan.tsv" and "wordfreq.tsv" first.
inline const CEDict &builtCEDict()
{
    static CEDict dict;
    static const bool loaded = [] {
        dict.load(BuiltData::path(QStringLiteral("cedict.txt")), BuiltData::path(QStringLiteral("unihan.tsv")),
                  BuiltData::path(QStringLiteral("wordfreq.tsv")));
        return true;
    }();
    Q_UNUSED(loaded);
    return dict;
}
