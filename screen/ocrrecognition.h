#pragma once

#include "ocrline.h"
#include "textrecognizer.h"

#include <QImage>
#include <QPointF>
#include <QSet>

// Recognition of a captured image for one pass ("zh", "th", "ja", "ru",
// "latin"): the lines under the point, placed on screen.
// Whose text is read: the Chinese script the user reads ("zh-Hans" or
// "zh-Hant"; its model comes first) and the languages of the "latin" pass
// being read ("fr", "en", "pl"; all three when empty).
struct OcrReader
{
    QString chineseScript = QStringLiteral("zh-Hans");
    QStringList latin;
};

class OcrRecognition
{
public:
    using Reader = OcrReader;

    // The recognition languages of a pass, kept to those `supported` holds
    // (all of them when `supported` is empty); ["en-US"] when none is left.
    // A pass outside the list reads Chinese.
    static QStringList languagesOf(const QString &pass, const QSet<QString> &supported, const Reader &reader = {});

    // The lines of `image`, which shows the screen rectangle `rect`, near
    // `point` (screen space), with one box per character.
    static QList<OCRLine> recognize(const TextRecognizer &recognizer, const QImage &image, const QString &pass,
                                    const QRectF &rect, QPointF point, const Reader &reader = {});
    // The same, read with these recognition languages (in order of preference).
    static QList<OCRLine> recognizeIn(const TextRecognizer &recognizer, const QImage &image,
                                      const QStringList &languages, const QRectF &rect, QPointF point);
};
