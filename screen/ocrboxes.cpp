/*
 * Gives each character of a recognised line a box and places boxes on screen. characterBoxes drops
 * to evenBoxes as soon as one box is unusable; toDisplay works apart from both, one box at a time.
 */
#include "ocrboxes.h"

#include "ocrlinebuilder.h"
#include "textcuts.h"

#include <algorithm>

QList<QRectF> OcrBoxes::evenBoxes(const QRectF &lineBox, int n)
{
    QList<QRectF> out;
    if (n <= 0)
        return out;
    const double w = lineBox.width() / n;
    for (int i = 0; i < n; ++i)
        out.append(QRectF(lineBox.left() + i * w, lineBox.top(), w, lineBox.height()));
    return out;
}

QList<QRectF> OcrBoxes::characterBoxes(const QString &text, const QRectF &lineBox,
                                       const std::function<std::optional<QRectF>(int)> &boxOf)
{
    const QList<QStringView> chars = TextCuts::characters(text);
    const int n = int(chars.size());
    // CJK characters stand in cells of one width; beside Latin letters,
    // whose widths differ, even boxes would move every cell.
    if (n >= 2 && std::all_of(chars.cbegin(), chars.cend(), [](QStringView c) { return OcrLineBuilder::isCjk(c); }))
        return evenBoxes(lineBox, n);

    QList<QRectF> out;
    for (int i = 0; i < n; ++i) {
        const std::optional<QRectF> box = boxOf ? boxOf(i) : std::nullopt;
        // An empty `boxOf` ends here on the first character. A lone character may fill its line,
        // so the width limit starts at two.
        if (!box || (n >= 2 && box->width() > 0.6 * lineBox.width()))
            return evenBoxes(lineBox, n);
        out.append(*box);
    }
    if (out.size() != n)
        return evenBoxes(lineBox, n);
    return out;
}

QRectF OcrBoxes::toDisplay(const QRectF &b, const QRectF &r)
{
    // The vertical axis flips: a box from 0.7 to 0.9 on a rectangle with top 100 and height 50
    // gets top 105.
    return QRectF(r.left() + r.width() * b.left(), r.top() + r.height() * (1 - (b.top() + b.height())),
                  r.width() * b.width(), r.height() * b.height());
}
