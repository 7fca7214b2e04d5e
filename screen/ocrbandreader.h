#pragma once

#include "bandreader.h"
#include "ocrline.h"
#include "screencapture.h"
#include "textrecognizer.h"

#include <functional>
#include <memory>
#include <mutex>

class CEDict;

// Reads the lines under the subtitle band: one capture of the band's
// rectangle, recognised line by line from the top down with the languages
// being read, on the recogniser of the hover read. A line that reads as no
// text is left out when others read as text.
class OcrBandReader : public BandReader
{
public:
    // Rows between two places where a line is looked for: below the height
    // of the smallest subtitle text, so that no line falls between two.
    static constexpr double kStep = 12;
    // Below this confidence a line is no text its model knows, unless its
    // words are Latin ones the word list of its language knows: a window's
    // title bar under the band, a light bar in a dark picture, came out as
    // Thai letters at 37 and as "202020" at 27, where subtitles in every
    // script read at 90 and more.
    static constexpr double kLeastConfidence = 60;

    // `languages`: the recognition languages being read ("zh-Hans", "fr-FR",
    // …), in order of preference; asked at each read. `dict` (may be null:
    // no word preferred) weighs Chinese readings the glyphs do not decide.
    OcrBandReader(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                  std::function<QStringList()> languages, const CEDict *dict = nullptr);

    QStringList readLines(const QRect &rect) override;
    // Loads the models of the languages being read.
    void prepare() override;
    void release() override;

    // Whether a recognised line reads as text: Latin words its language
    // knows, or written as words (see `shapedAsWords`) and read surely
    // enough.
    static bool plausible(const OCRLine &line);
    // Whether `text` is written as words are in any script: mostly letters,
    // and each combining mark (a vowel or tone mark, an accent) on a letter.
    // A bar read as text comes out as digits and marks on nothing
    // ("1โ111โ1ื0็็รโ(โ", at 63).
    static bool shapedAsWords(const QString &text);

private:
    // The readings of the line nearest `point` (in `area`, the screen
    // rectangle `image` shows). The Japanese model reads a Chinese line in
    // its own forms (毎 for 每, 党 for 觉), often surer than the Chinese
    // model reads it right: read beside the other languages, its reading
    // would stand in place of theirs. It is read as a pass of its own, as
    // the region capture reads it, and its reading follows theirs for
    // ReadingChoice to weigh.
    QList<OCRLine> readAt(const QImage &image, const QRectF &area, QPointF point, const QStringList &languages) const;
    // Each Chinese model reads the other script's glyphs as its own, as
    // surely: where a Chinese line was read, both scripts' readings of it
    // are weighed by the glyphs' shapes, and the drawn script's comes first
    // (`point`: where the line was looked for, in `area`, the screen
    // rectangle `image` shows). The drawn script's language; empty when
    // the glyphs told nothing.
    QString inDrawnScript(QList<OCRLine> &readings, const QImage &image, const QRectF &area, QPointF point,
                          const QStringList &languages) const;
    // Of the readings of each line, the one that stands comes first, as
    // ReadingChoice decides for a line read with Han (`drawn`: the script the
    // glyphs showed, empty for none).
    static void standingFirst(QList<OCRLine> &readings, const QString &drawn, const CEDict *dict);
    // The reading that stands of each Chinese line gets the glyphs it was
    // unsure of from the other script's reading of it, as UnsureGlyphs
    // decides (`image` shows the screen rectangle `area`).
    static void mendUnsure(QList<OCRLine> &readings, const QImage &image, const QRectF &area, const CEDict &dict);

    std::shared_ptr<const TextRecognizer> m_recognizer;
    std::shared_ptr<ScreenCapture> m_capture;
    std::function<QStringList()> m_languages;
    const CEDict *m_dict = nullptr;
    // Held while the models are prepared or released: a band put away while
    // its models still load ends them once loaded, not a minute later.
    std::mutex m_models;
};
