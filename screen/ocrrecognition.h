#pragma once

#include "ocrline.h"
#include "textrecognizer.h"

#include <QImage>
#include <QPointF>
#include <QSet>

// Recognition of a captured image for one pass ("zh", "th", "ja", "ru",
// "latin"): the lines under the point, placed on screen.
// Whose text is read: the Chinese script the user reads ("zh-Hans" or
// "zh-Hant"; its model comes first), whether that script is known or only a
// guess, and the languages of the "latin" pass being read ("fr", "en", "pl";
// all three when empty).
struct OcrReader
{
    QString chineseScript = QStringLiteral("zh-Hans");
    QStringList latin;
    // Each Chinese model reads the other script's glyphs as its own, surely:
    // a reader whose script is only guessed gets both scripts' readings of
    // a Chinese line, each kept apart, and the text tells which one is drawn.
    bool chineseScriptKnown = true;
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
    // Where the lines of two readings at `point` hold other characters at
    // the same place, how many more of the glyphs there look like the first
    // reading's characters than like the second's (negative: fewer).
    static int glyphVotes(const QImage &image, const QRectF &rect, QPointF point, const QList<OCRLine> &first,
                          const QList<OCRLine> &second);
    // The same, read with these recognition languages (in order of preference).
    static QList<OCRLine> recognizeIn(const TextRecognizer &recognizer, const QImage &image,
                                      const QStringList &languages, const QRectF &rect, QPointF point);
};
