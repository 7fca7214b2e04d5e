#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class CEDict;

// Which of several recognition models' readings of one text stands. The
// region capture and the subtitle band read a text with every language being
// read, and both decide between the readings here.
class ReadingChoice
{
public:
    struct Reading
    {
        QString text;
        double confidence = -1; // 0 to 100; below 0 when not told
        QString language;       // the recognition language that read it ("zh-Hans", "ja-JP", …)
    };

    // The surest reading that holds text, the first of equally sure ones;
    // none when no reading holds text. Confidence tells Japanese from
    // Chinese: a Japanese line is read far more surely by its own model,
    // which writes its kana.
    static std::optional<qsizetype> surest(const QList<Reading> &readings);

    // Whether the surest reading stands as it was read: text without Han, or
    // kana that a model other than the Chinese ones wrote. Any other Han text
    // is Chinese, whichever model read it (the Japanese model reads a Chinese
    // line in its own forms, 毎 for 每, 党 for 觉): `chinese` decides between
    // it and the Chinese models' readings.
    static bool standsAsRead(const Reading &reading);

    // How well a reading forms Chinese words of the script its model writes
    // (a "zh-Hans" or "zh-Hant" model; either script for any other model,
    // the Japanese one's included): a word of 2 or more characters adds
    // twice its length (a word of the other script, or none, takes its
    // length away), a character unknown alone takes 2 away; a character
    // known alone counts nothing (a stroke read as a character of its own,
    // 他 read 他和, is no better reading), nor does other text. The one
    // score by which the pointer, the region capture and the subtitle band
    // weigh a Chinese line's readings.
    static int chineseScore(const Reading &reading, const CEDict &dict);

    // Of a Chinese text's readings (the surest reading first), the one that
    // stands: the reading in the script the glyphs look like (`drawn`, an
    // index in `readings`; none when the glyphs told nothing), else the one
    // with the best `chineseScore`, the first of equal ones.
    static qsizetype chinese(const QList<Reading> &readings, std::optional<qsizetype> drawn, const CEDict &dict);
};
