#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Numbered pinyin ("ni3 hao3", "u:" for ü, 5 for the neutral tone) turned
// into tone marks, tone numbers and the colours tones are drawn in. Pure
// functions, callable from any thread.
class Pinyin
{
public:
    // Vowel -> its marked forms for tones 1 to 4 (six lowercase vowels and A, E, O).
    static const QHash<QChar, QString> &vowelTable();

    static QString marked(const QString &numbered);
    static QString markSyllable(const QString &syllable);
    static QList<int> tones(const QString &numbered);
    static int toneDigit(const QString &syllable);
    // Tones 1-4 have their own colour; any other value gets the secondary
    // text colour of the interface.
    static QColor toneColor(int tone);
};
