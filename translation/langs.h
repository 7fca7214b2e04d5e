#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The languages the program translates between, keyed by "fr", "en", "th",
// "ja", "ru", "pl", "zh-Hans" and "zh-Hant". Constant tables; any thread.
namespace Langs {
// The identifiers tried in turn for a code; nothing for a code not listed.
std::optional<QStringList> targets(const QString &code);
// The short badge marking a language on screen.
std::optional<QString> badge(const QString &code);
// The language's name (French for three, the language's own for the others).
std::optional<QString> name(const QString &code);
// The identifiers standing for a code: its list, or the code alone.
QStringList variants(const QString &code);
// The translation server's code for an identifier: "zh" for the simplified
// variants, "zt" for the traditional ones, the language part for regional
// variants ("fr-CA" → "fr"); an identifier it does not know passes as it is.
QString serverCode(const QString &identifier);
} // namespace Langs
