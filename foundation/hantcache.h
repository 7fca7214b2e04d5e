#pragma once

#include <QString>
#include <functional>
#include <optional>

// Memoised conversion of short Chinese texts between the simplified and the
// traditional script. The conversions themselves come from the Chinese
// dictionary once it has loaded; before that, texts pass through unchanged
// and nothing is memoised, so they are converted once the dictionary is there.
class HantCache
{
public:
    // Answers std::nullopt while the dictionary is not loaded yet.
    using Converter = std::function<std::optional<QString>(const QString &text)>;

    // Simplified to traditional.
    static void setConverter(Converter converter);
    // Traditional to simplified.
    static void setSimplifier(Converter simplifier);
    static QString convert(const QString &simplified);
    static QString toTraditional(const QString &simplified) { return convert(simplified); }
    static QString toSimplified(const QString &traditional);

    // For tests: forget the memos and the converters.
    static void resetForTesting();
};
