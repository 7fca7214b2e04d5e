#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

// Text recognition of a captured screen image. The recogniser reads the line
// under a point of the image; everything it reports is in the image's own
// pixels (origin top-left, y downwards).
class TextRecognizer
{
public:
    struct Word
    {
        QString text;
        QRectF box;
        // How sure the recogniser is of this word, 0 to 100; below 0 when
        // it does not tell.
        double confidence = -1;
        // How sure it is of each symbol of the word, in order (a character
        // of CJK text); empty when it does not tell.
        QList<double> symbolConfidences;
    };

    struct Line
    {
        QList<Word> words; // in reading order
        // The columns of the line's band that hold ink, as half-open ranges
        // [first, second) of x, left to right: what character boxes are cut from.
        QList<std::pair<double, double>> inkRuns;
        QRectF box; // the band's ink: the line's rectangle
        // How sure the recogniser is of the line's reading, 0 to 100 (the
        // mean of its words'); below 0 when it does not tell.
        double confidence = -1;
        // The recognition language whose reading this is ("zh-Hans", …).
        QString language;
    };

    virtual ~TextRecognizer() = default;

    // The line of `image` at `focus` read with the models of `languages`
    // ("zh-Hans", "fr-FR", … in order of preference); empty when there is
    // nothing to read. Any thread; calls run in parallel and share nothing.
    // A recogniser may give more than one reading of the line (the other
    // Chinese script's, read because the first was unsure; each other Latin
    // language's read beside the first): the surer reading's lines come
    // first, and each line tells its language.
    virtual QList<Line> recognize(const QImage &image, const QStringList &languages, QPointF focus) const = 0;
    // Whether a read of the line at `focus` could find one holding the point.
    // False where the pixels around it are flat beside any line (a desktop's
    // background next to a window, a margin past a line's end): such a read
    // finds nothing under the point, and is not made, so that it loads no
    // model. True when the recogniser cannot tell. Any thread.
    virtual bool holdsLineAt(const QImage & /*image*/, QPointF /*focus*/) const { return true; }
    // Tells the recogniser whether the reads made for a rest of the pointer
    // found the word they were for. Models that read a word lately are kept
    // for the rests that follow (the user reads text that is only pixels);
    // those that read nothing since (an icon, a picture) are given back soon
    // after. A recogniser never told keeps its models as it always does.
    // Any thread.
    virtual void noteOutcome(bool /*foundWord*/) const {}
    // The recognition languages whose models are installed.
    virtual QSet<QString> languages() const = 0;

    // Every line of the whole image, read as one block of text with the
    // models of `languages` (in order of preference), and how sure the
    // recogniser is of that reading, 0 to 100. A recogniser that reads only
    // lines under a point reads nothing here.
    struct Block
    {
        QList<Line> lines; // top to bottom
        double confidence = 0;
    };
    virtual Block recognizeBlock(const QImage & /*image*/, const QStringList & /*languages*/) const { return {}; }

    // The reads of `languages` about to start are the ones an answer waits
    // for: while the returned hold lives, the models of other languages wait
    // to load, so that theirs load without sharing the cores and the heaps
    // with them. Models loaded already are read at once. Empty when the
    // recogniser loads nothing. Any thread.
    virtual std::shared_ptr<const void> loadFirst(const QStringList & /*languages*/) const { return {}; }

    // Loads the models of `languages` ahead of a read, so that the read
    // pays for none. Blocking; any thread, never the main one.
    virtual void prepare(const QStringList & /*languages*/) const {}
    // The same without waiting: the models not loaded yet start loading side
    // by side, and a read that needs one meanwhile waits for its load rather
    // than loading it again. Any thread.
    virtual void prepareAhead(const QStringList & /*languages*/) const {}
    // Whether the models of `languages` are loaded or loading.
    virtual bool prepared(const QStringList & /*languages*/) const { return true; }

    // Gives back now what is held for later reads (the loaded models) and
    // no read uses: the reads it was held for are over, and a later one
    // loads it again. Any thread, never the main one.
    virtual void release() const {}

    // Ends recognition for good, as the program ends, for this recogniser
    // and every other that reads with what it holds (the readers of one
    // pool of models): reads in flight give up as soon as they can and read
    // nothing, later ones read nothing. A recogniser whose reads are short
    // and hold nothing may ignore it. Any thread.
    virtual void stopEveryReader() {}
};
