#pragma once

#include <QString>
#include <optional>

// Numbers and money written by ICU in the interface language's locale
// (`Loc::localeId`). The formatters are made once per thread and locale.
namespace LocaleNumbers {

// Plain style, at most `maxFraction` decimals and none when not needed.
std::optional<QString> decimal(double value, int maxFraction);
// Currency style for the ISO code, at most `maxFraction` decimals.
std::optional<QString> currency(const QString &code, double value, int maxFraction);

} // namespace LocaleNumbers
