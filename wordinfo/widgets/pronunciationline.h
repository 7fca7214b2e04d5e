#pragma once

#include "phonetics.h"

#include "ipalabel.h"

// The pronunciation under a headword: IPA (marked "≈" when made by rules),
// the kana or reading line and the romanisation, on one line; the sounds of
// the IPA are buttons that open their cards.
class PronunciationLine : public IPALabel
{
    Q_OBJECT

public:
    PronunciationLine(const Phonetics::Line &line, double size, QWidget *parent = nullptr);
    static QString textFor(const Phonetics::Line &line);
};
