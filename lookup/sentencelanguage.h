#pragma once

#include <QString>

class LanguageRecognizer;
class Settings;

// The language a sentence is written in: its script decides for kana,
// Cyrillic, Polish letters (unless Polish is switched off), Han and Thai;
// other sentences go to the recogniser, over the whole line when there is
// one. Empty when nothing can tell.
QString sentenceLanguage(const QString &text, const QString &fullLine, const Settings &settings,
                         LanguageRecognizer *recognizer);
