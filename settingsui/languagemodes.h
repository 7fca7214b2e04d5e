#pragma once

#include <QString>
#include <QStringList>

// A language's reading mode, read and written by its code. A language is on
// while its mode is not 2; switching it on always starts at 0 (on hover),
// whatever mode it had before it was switched off.
namespace LanguageModes {

inline constexpr qint64 kHover = 0;
inline constexpr qint64 kHoldKey = 1;
inline constexpr qint64 kOff = 2;

// 2 (off) for an unknown code.
qint64 mode(const QString &code);
// Stores `mode`; an unknown code changes nothing.
void setMode(const QString &code, qint64 mode);
bool isOn(const QString &code);
void setOn(const QString &code, bool on);
// The options of a mode picker, tagged 0, 1, 2 in order; the hold-key one
// names the current hold key.
QStringList options();
// The French name of a language, through the interface texts ("Chinois").
QString title(const QString &code);

} // namespace LanguageModes
