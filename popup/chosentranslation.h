#pragma once

#include <QString>
#include <optional>

// The translation the user chose for a word in a language, kept across runs
// in the preference store under "chosenTranslations" (word + "|" + language).
namespace ChosenTranslation {

inline constexpr char kKey[] = "chosenTranslations";

// None when there is no choice or the stored value is not a dictionary of
// strings.
std::optional<QString> get(const QString &word, const QString &lang);
// Stores the choice; nothing for an empty word. An unreadable stored value
// is replaced by a dictionary holding only this choice.
void set(const QString &word, const QString &lang, const QString &translation);

}
