#include "glyphshapes.h"

#include "cedict.h"

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <array>
#include <climits>

namespace {

// Shapes are compared on a small square: stroke widths and antialiasing
// matter little there, the layout of the strokes does.
constexpr int kSide = 16;
// Grey levels from the ground that are ink: antialiasing's faint edges are
// not.
constexpr int kInk = 80;

using Shape = std::array<uchar, kSide * kSide>;

// The ink of `grey` (a glyph on its ground) cropped to its bounds and
// scaled to kSide × kSide; none without ink.
std::optional<Shape> shapeOf(const QImage &grey)
{
    const int w = grey.width();
    const int h = grey.height();
    if (w <= 0 || h <= 0)
        return std::nullopt;
    // The ground is the commonest grey of the box's edge.
    std::array<int, 256> counts{};
    for (int x = 0; x < w; ++x) {
        ++counts[grey.constScanLine(0)[x]];
        ++counts[grey.constScanLine(h - 1)[x]];
    }
    for (int y = 0; y < h; ++y) {
        ++counts[grey.constScanLine(y)[0]];
        ++counts[grey.constScanLine(y)[w - 1]];
    }
    const int ground = int(std::max_element(counts.cbegin(), counts.cend()) - counts.cbegin());
    QImage ink(w, h, QImage::Format_Grayscale8);
    ink.fill(0);
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (std::abs(int(grey.constScanLine(y)[x]) - ground) >= kInk) {
                ink.scanLine(y)[x] = 255;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return std::nullopt;
    const QImage scaled = ink.copy(QRect(QPoint(left, top), QPoint(right, bottom)))
                              .scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Shape shape{};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            shape[size_t(y * kSide + x)] = scaled.constScanLine(y)[x];
    return shape;
}

const QString kChineseShapes = QStringLiteral("Noto Sans CJK SC");

// The shape of `c` drawn large in the CJK font `family`; kept, as few
// characters differ between the scripts' readings.
std::optional<Shape> drawnShape(QStringView c, const QString &family = kChineseShapes)
{
    static QMutex mutex;
    static QHash<QString, std::optional<Shape>> drawn;
    const QString key = family + u'\n' + c.toString();
    {
        QMutexLocker lock(&mutex);
        if (const auto found = drawn.constFind(key); found != drawn.cend())
            return *found;
    }
    constexpr int kSize = 64;
    QImage image(kSize * 2, kSize * 2, QImage::Format_Grayscale8);
    image.fill(255);
    {
        QPainter p(&image);
        QFont font(family);
        font.setPixelSize(kSize);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignCenter, c.toString());
    }
    const std::optional<Shape> shape = shapeOf(image);
    QMutexLocker lock(&mutex);
    drawn.insert(key, shape);
    return shape;
}

int distance(const Shape &a, const Shape &b)
{
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d += std::abs(int(a[i]) - int(b[i]));
    return d;
}

// The glyph of `image` in `box`, set beside the drawings of two
// characters: which one it lies nearer, none when it is as near to both or
// a drawing is missing. `families`: the fonts each character is drawn in,
// its nearest drawing counting.
std::optional<bool> nearerFirst(const QImage &image, const QRectF &box, QStringView first, QStringView second,
                                std::initializer_list<QString> families)
{
    const QRect area = box.toAlignedRect().intersected(image.rect());
    if (area.isEmpty())
        return std::nullopt;
    const std::optional<Shape> seen = shapeOf(image.copy(area).convertToFormat(QImage::Format_Grayscale8));
    if (!seen)
        return std::nullopt;
    const auto nearest = [&](QStringView c) -> std::optional<int> {
        std::optional<int> best;
        for (const QString &family : families)
            if (const std::optional<Shape> drawn = drawnShape(c, family))
                best = std::min(best.value_or(INT_MAX), distance(*seen, *drawn));
        return best;
    };
    const std::optional<int> toFirst = nearest(first);
    const std::optional<int> toSecond = nearest(second);
    if (!toFirst || !toSecond || *toFirst == *toSecond)
        return std::nullopt;
    return *toFirst < *toSecond;
}

} // namespace

std::optional<bool> GlyphShapes::looksLikeFirst(const QImage &image, const QRectF &box, QStringView first,
                                                QStringView second)
{
    return nearerFirst(image, box, first, second, {kChineseShapes});
}

std::optional<bool> GlyphShapes::looksLikeFirstInAnyShape(const QImage &image, const QRectF &box, QStringView first,
                                                          QStringView second)
{
    return nearerFirst(image, box, first, second,
                       {kChineseShapes, QStringLiteral("Noto Sans CJK TC"), QStringLiteral("Noto Sans CJK JP")});
}

int GlyphShapes::votes(const QImage &image, const Reading &first, const Reading &second)
{
    int votes = 0;
    for (qsizetype i = 0; i < first.characters.size() && i < first.boxes.size(); ++i) {
        const QPointF centre = first.boxes[i].center();
        for (qsizetype j = 0; j < second.characters.size() && j < second.boxes.size(); ++j) {
            if (!second.boxes[j].contains(centre))
                continue;
            const QStringView mine = first.characters[i];
            const QStringView theirs = second.characters[j];
            if (mine != theirs && CEDict::isHan(mine) && CEDict::isHan(theirs))
                if (const std::optional<bool> looks = looksLikeFirst(image, first.boxes[i], mine, theirs))
                    votes += *looks ? 1 : -1;
            break;
        }
    }
    return votes;
}
