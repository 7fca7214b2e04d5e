#pragma once

#include <QString>

// The gender a French dictionary text gives a noun, read one way for every
// place that shows it (the nature label, the grammar note): "n. m. et f."
// and its kind are both; otherwise the feminine marks are tested before the
// masculine ones. Any thread.
namespace FrenchGender {

enum class Gender { None, Masculine, Feminine, Both };
Gender of(const QString &text);

} // namespace FrenchGender
