#pragma once

#include <QStringView>

// Script tests of one character (a user-perceived character, or any text
// whose first character is meant): only its first Unicode scalar counts, so a
// kana followed by a combining mark is still kana. An empty text passes none.
bool isKana(QStringView character);
bool isCyrillic(QStringView character);
bool isThai(QStringView character);

bool isKanaScalar(char32_t scalar);
