#pragma once

#include <QString>
#include <functional>
#include <optional>

// Memoised simplified-to-traditional conversion of short Chinese texts. The
// conversion itself comes from the Chinese dictionary once it has loaded;
// before that, texts pass through unchanged and nothing is memoised, so they
// are converted once the dictionary is there.
class HantCache
{
public:
    // Answers std::nullopt while the dictionary is not loaded yet.
    using Converter = std::function<std::optional<QString>(const QString &simplified)>;

    static void setConverter(Converter converter);
    static QString convert(const QString &simplified);
    static QString toTraditional(const QString &simplified) { return convert(simplified); }

    // For tests: forget the memo and the converter.
    static void resetForTesting();
};
