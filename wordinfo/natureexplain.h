#pragma once

#include <QString>
#include <optional>

// What each part of speech is, in the interface language, adapted to the
// language of the word it is shown for. Any thread.
namespace NatureInfo {

// The French nature key of a label shown to the user ("nom", "verbe" ...),
// "nom" for any other label containing "nom", else none.
std::optional<QString> natureKey(const QString &label);

// The explanation of a label for a word of language `lang`; an empty `lang`
// gives the text unadapted. None for a label without a nature key.
std::optional<QString> explain(const QString &label, const QString &lang);

} // namespace NatureInfo
