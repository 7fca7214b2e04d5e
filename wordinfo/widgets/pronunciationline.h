#pragma once

#include "phonetics.h"

#include <QLabel>

// The pronunciation under a headword: IPA (marked "≈" when made by rules),
// the kana or reading line and the romanisation, on one line.
class PronunciationLine : public QLabel
{
    Q_OBJECT

public:
    PronunciationLine(const Phonetics::Line &line, double size, QWidget *parent = nullptr);
    static QString textFor(const Phonetics::Line &line);
};
