#pragma once

#include <QString>
#include <functional>

class LanguageRecognizer;

// The language of a highlighted text, by its script first: kana, kanji
// whose line holds kana, Cyrillic, Polish letters, Han (traditional or
// simplified), Thai; else French or English by the recogniser. Any thread.
namespace SentenceDetect {

struct Options
{
    qint64 jaMode = 0; // 2: Japanese switched off
    qint64 plMode = 0; // 2: Polish switched off
    QString prefHan = QStringLiteral("zh");
    // Han text converted to simplified characters; none without a dictionary.
    std::function<QString(const QString &)> toSimplified;
    // Answers French or English; none: English.
    const LanguageRecognizer *recognizer = nullptr;
};

QString language(const QString &text, const QString &fullLine, const Options &options);

}
