#pragma once

#include "bandreader.h"
#include "screencapture.h"
#include "textrecognizer.h"

#include <functional>
#include <memory>

// Reads the lines under the subtitle band: one capture of the band's
// rectangle, recognised line by line from the top down with the languages
// being read, on the recogniser of the hover read.
class OcrBandReader : public BandReader
{
public:
    // Rows between two places where a line is looked for: below the height
    // of the smallest subtitle text, so that no line falls between two.
    static constexpr double kStep = 12;

    // `languages`: the recognition languages being read ("zh-Hans", "fr-FR",
    // …), in order of preference; asked at each read.
    OcrBandReader(std::shared_ptr<const TextRecognizer> recognizer, std::shared_ptr<ScreenCapture> capture,
                  std::function<QStringList()> languages);

    QStringList readLines(const QRect &rect) override;

private:
    std::shared_ptr<const TextRecognizer> m_recognizer;
    std::shared_ptr<ScreenCapture> m_capture;
    std::function<QStringList()> m_languages;
};
