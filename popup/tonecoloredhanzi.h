#pragma once

#include <QColor>
#include <QList>
#include <QString>

// A Chinese word drawn with each character in the colour of its tone.
struct ToneRun
{
    QString text;
    QColor color; // invalid: the primary text colour
    bool operator==(const ToneRun &) const = default;
};

// One run per character; the tone colours only when the pinyin has exactly
// one syllable per character.
QList<ToneRun> toneColoredHanzi(const QString &text, const QString &pinyin);
// The same as rich text for a label.
QString toneColoredHanziHtml(const QString &text, const QString &pinyin);
