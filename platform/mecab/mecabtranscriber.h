#pragma once

#include "japanesetranscriber.h"

// Latin readings of Japanese words from MeCab's readings (katakana), written
// in Latin letters.
class MecabTranscriber : public JapaneseTranscriber
{
public:
    std::optional<QStringList> latinWords(const QString &text) const override;
    std::optional<QStringList> words(const QString &text) const override;
};
