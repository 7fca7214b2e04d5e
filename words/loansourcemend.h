#pragma once

#include <QString>
#include <QStringList>

struct SavedWord;

// Japanese loanwords kept when the word lists ran a sense's loan source into
// its translation, with no separator: コーヒー kept as "coffeekoffiecoffee",
// "coffeekoffiecafé", "coffeekoffieкофе"; パン as "pãobread". Such a record
// is read back with the translation alone, as a word kept today holds it.
//
// The glued form is recognised two ways: Latin letters running straight
// into a Cyrillic translation (the source ends where the script changes),
// and a piece of a kept text that is some letters followed, with no space,
// by one of the word's glosses today (`glosses`: the dictionary's glosses of
// the word in every language it is kept in, "coffee", "café", "кофе"). A
// source found in one text is cut from the record's other texts too, where
// it runs into them. A piece that is itself a gloss of today is never cut
// (sweetfish stays sweetfish though "fish" is a gloss).
namespace LoanSourceMend {

// Mends `w`, a Japanese record; true when a text changed.
bool mend(SavedWord &w, const QStringList &glosses);

// The loan sources `text` begins its pieces with (for tests and the mend).
QStringList sourcesIn(const QString &text, const QStringList &glosses);

// `text` with each piece's leading source among `sources` cut where it runs
// into a translation: Cyrillic, or one of `glosses` as a whole word.
QString cut(const QString &text, const QStringList &sources, const QStringList &glosses);

} // namespace LoanSourceMend
