#pragma once

#include "minicard.h"

#include <QString>
#include <optional>

// The translation a mini card asks for when it comes on screen: only a
// phrase is translated, from its own language into the language its
// definitions are read in (else the interface's), never between two forms
// of Chinese nor into its own language.
namespace MiniCardTranslation {

struct Pair
{
    QString source; // "zh" is asked as "zh-Hans"
    QString target;
    bool operator==(const Pair &) const = default;
};

// `definitionLang`: the definition language chosen for the card's language;
// `interfaceLang`: the interface's content language ("zh-Hans", "fr" …).
std::optional<Pair> pair(const MiniCardData &data, const std::optional<QString> &definitionLang,
                         const QString &interfaceLang);
// The same with the program's settings.
std::optional<Pair> pair(const MiniCardData &data);

// What an answer shows on the card: nothing for no answer, a blank one or
// the translator's notice that its languages are not installed ("⬇︎").
std::optional<QString> shown(const std::optional<QString> &answer);

} // namespace MiniCardTranslation
