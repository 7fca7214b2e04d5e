#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QStringView>
#include <optional>

// Which of two characters a glyph of a capture shows, by its shape: each
// Chinese model reads the other script's glyphs as its own characters and is
// as sure of them, so where two readings of a line disagree only the pixels
// can tell which character is drawn.
class GlyphShapes
{
public:
    // Whether the glyph of `image` in `box` (image pixels) looks more like
    // `first` than like `second` drawn in a CJK font; none when the box holds
    // no ink or neither character looks nearer.
    static std::optional<bool> looksLikeFirst(const QImage &image, const QRectF &box, QStringView first,
                                              QStringView second);
    // The same, each character drawn in every shape a desktop gives Han (the
    // simplified, traditional and Japanese CJK fonts) and its nearest
    // drawing counting: where the two characters are no script's pair, the
    // glyph may be drawn in any of them (遍 in a Japanese-shaped font looks
    // more like 逼 in a Chinese one than like 遍).
    static std::optional<bool> looksLikeFirstInAnyShape(const QImage &image, const QRectF &box, QStringView first,
                                                        QStringView second);

    // One reading of a line: its characters and the box of each (image
    // pixels), in the same order.
    struct Reading
    {
        QList<QStringView> characters;
        QList<QRectF> boxes;
    };
    // Where two readings of one line hold other Han characters at the same
    // place (the second's box holds the middle of the first's), how many
    // more of the glyphs there look like the first reading's characters
    // than like the second's (negative: fewer). Each Chinese model reads the
    // other script's glyphs as its own: only this tells which script a line
    // is drawn in.
    static int votes(const QImage &image, const Reading &first, const Reading &second);
};
