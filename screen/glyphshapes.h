#pragma once

#include <QImage>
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
};
