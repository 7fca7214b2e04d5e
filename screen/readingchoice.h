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

    // Of a Chinese text's readings (`texts`, the surest reading first), the
    // one that stands: the reading in the script the glyphs look like
    // (`drawn`, an index in `texts`; none when the glyphs told nothing),
    // else the one the dictionary likes best (RegionRecognition's
    // chineseScore), the first of equal ones.
    static qsizetype chinese(const QStringList &texts, std::optional<qsizetype> drawn, const CEDict &dict);
};
