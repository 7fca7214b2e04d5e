#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>
#include <optional>

// How much blank ground the cut band keeps around its line's ink. The
// pointer's passes were tuned on a third of the line's height. The subtitle
// band's lines read better with half: with a third, the Chinese models took
// 门 in a Japanese-shaped font (the Han fallback of a desktop not set to
// Chinese) for 让 in most reads, while the region capture, which reads its
// whole capture with more ground around each line, read it right.
enum class BandMargin { thirdOfHeight, halfOfHeight };

// The pre-processing of a capture before recognition: grey levels with dark
// text on a light ground, the band of rows that holds the line under the
// pointer, and that band cut out, padded and enlarged for the recogniser.
struct LineBand
{
    QImage luma;         // the whole capture, 8-bit grey, dark text on light
    int background = 0;  // grey level of the ground in `luma`
    QRect ink;           // the band's ink in capture pixels
    QImage prepared;     // what the recogniser reads: the band, padded, maybe enlarged
    int pad = 0;         // padding around `ink` in `prepared`, before enlarging
    int upscale = 1;     // how much `prepared` was enlarged

    // Capture x of each column of the cut band, left to right, when wide
    // gaps were closed; empty when the cut is the band as it stands.
    QList<int> columns;

    // Capture pixels of a point of `prepared`.
    QPointF toCapture(QPointF prepared) const;

    // The band under `focus`, or, when the rows of the capture do not fall
    // into lines (a picture behind the text), the whole capture as `prepared`
    // with `wholeCapture` set. None when there is no ink near the point. A
    // band less than `smallBand` pixels high is enlarged twice. With
    // `closeGaps`, blank runs wider than half the band's height are narrowed
    // (a terminal gives a Chinese character two cells, and the recogniser
    // misreads glyphs standing that far apart). `margin`: the blank ground
    // kept around the band's ink.
    static std::optional<LineBand> find(const QImage &capture, QPointF focus, int smallBand = 16,
                                        bool closeGaps = false, BandMargin margin = BandMargin::thirdOfHeight);
    bool wholeCapture = false;

    // Whether a line read at `focus` could hold the point: the band found
    // there reaches it across (its ink, padded, spans the point's column),
    // or, where the capture is read whole, ink lies around the point. False
    // over flat pixels beside a line (a desktop's background next to a
    // window, a margin past a line's end): a read there finds no line under
    // the point, whatever the models.
    static bool reachesPoint(const QImage &capture, QPointF focus);

    // The whole capture as one block of lines (`wholeCapture` set), enlarged
    // twice when its typical line is less than `smallText` pixels high. None
    // when it holds no ink.
    static std::optional<LineBand> whole(const QImage &capture, int smallText = 20);

    // Columns of the band that hold ink, as half-open ranges of x.
    QList<std::pair<int, int>> inkColumns() const;

    bool isInk(int x, int y) const;
    // Columns inked over most of the capture's height: frames and dividers,
    // not text; they are left out of the band.
    QList<bool> rule;
    // Rows inked across nearly the whole width: edges and frame lines, left
    // out likewise.
    QList<bool> ruleRows;
};
