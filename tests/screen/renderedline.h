#pragma once

// Lines of text drawn the way a screen shows them (Qt's raster engine, the
// Noto fonts, 13 to 16 pixels), with where each character truly lies, and the
// measures recognition is judged by.

#include "textcuts.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

struct RenderedLine
{
    QImage image;
    QList<QPointF> centres; // the middle of each character's cell, image pixels
    double top = 0;
    double height = 0;

    // `text` on one line across a 900 × 130 strip, its middle at `y`, a
    // shorter line of other text above and below as on a real page.
    static RenderedLine draw(const QString &text, const QString &family, int pixels, bool dark, int y = 65,
                             const QString &neighbours = QString())
    {
        RenderedLine out;
        out.image = QImage(900, 130, QImage::Format_RGB32);
        const QColor ground = dark ? QColor(0x1e, 0x1f, 0x22) : QColor(0xfb, 0xfb, 0xfa);
        const QColor ink = dark ? QColor(0xe8, 0xe8, 0xe6) : QColor(0x1a, 0x1a, 0x1a);
        out.image.fill(ground);
        QFont font(family);
        font.setPixelSize(pixels);
        font.setHintingPreference(QFont::PreferFullHinting);
        QPainter p(&out.image);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(font);
        p.setPen(ink);
        const QFontMetricsF m(font);
        const double pitch = m.height() * 1.5;
        const double baseline = y - m.height() / 2 + m.ascent();
        if (!neighbours.isEmpty()) {
            p.drawText(QPointF(60, baseline - pitch), neighbours);
            p.drawText(QPointF(60, baseline + pitch), neighbours);
        }
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(2000);
        layout.endLayout();
        const double left = 40;
        layout.draw(&p, QPointF(left, baseline - line.ascent()));
        qsizetype at = 0;
        for (QStringView c : TextCuts::characters(text)) {
            const double x0 = line.cursorToX(int(at));
            const double x1 = line.cursorToX(int(at + c.size()));
            out.centres << QPointF(left + (x0 + x1) / 2, y);
            at += c.size();
        }
        out.top = baseline - m.ascent();
        out.height = m.height();
        return out;
    }
};

// The characters of two texts matched in order by least edits: for each
// character of `truth`, its partner in `read` (-1 when it has none), and the
// number of edits.
struct Alignment
{
    QList<int> partner;
    int edits = 0;

    static Alignment of(const QString &truth, const QString &read)
    {
        const QList<QStringView> a = TextCuts::characters(truth);
        const QList<QStringView> b = TextCuts::characters(read);
        const int n = int(a.size()), m = int(b.size());
        QList<QList<int>> d(n + 1, QList<int>(m + 1, 0));
        for (int i = 0; i <= n; ++i)
            d[i][0] = i;
        for (int j = 0; j <= m; ++j)
            d[0][j] = j;
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= m; ++j)
                d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
        Alignment out;
        out.edits = d[n][m];
        out.partner = QList<int>(n, -1);
        int i = n, j = m;
        while (i > 0 && j > 0) {
            if (d[i][j] == d[i - 1][j - 1] + (a[i - 1] != b[j - 1])) {
                out.partner[i - 1] = j - 1;
                --i;
                --j;
            } else if (d[i][j] == d[i - 1][j] + 1) {
                --i;
            } else {
                --j;
            }
        }
        return out;
    }
};
