#pragma once

#include <QList>
#include <QStringView>

// Script tests of one character (a user-perceived character, or any text
// whose first character is meant): only its first Unicode scalar counts, so a
// kana followed by a combining mark is still kana. An empty text passes none.
bool isKana(QStringView character);
bool isCyrillic(QStringView character);
bool isThai(QStringView character);

bool isKanaScalar(char32_t scalar);

// The index in `chars` (a text's characters) of the character that holds
// the UTF-16 `offset`; their count when none does.
qsizetype characterIndex(const QList<QStringView> &chars, qsizetype offset);
// The characters of `chars` near the one at `at` (its index): those within
// `reach` of it, short of any punctuation or blank, which ends the clause a
// sentence of another language may follow; `at` first. None when `at` is
// past the end.
QList<qsizetype> nearCharacters(const QList<QStringView> &chars, qsizetype at, qsizetype reach);
// How far from a Han character kana makes it Japanese, in characters.
inline constexpr qsizetype kKanaReach = 2;
// Whether the Han character at the UTF-16 `index` of `text` is written as
// Japanese: kana stands at it or within `reach` characters of it in its
// clause, or anywhere in `sentence` (the sentence that holds it, empty for
// none). A Japanese sentence elsewhere on the line says nothing of it: a
// line of several languages puts a Chinese sentence beside a Japanese one.
bool kanaAround(QStringView text, qsizetype index, qsizetype reach, QStringView sentence = {});
