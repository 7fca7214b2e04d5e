#pragma once

// Lines of text drawn the way a screen shows them (Qt's raster engine, the
// Noto fonts, 13 to 16 pixels), with where each character truly lies, and the
// measures recognition is judged by.

#include "characteralignment.h"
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
        const CharacterAlignment matched =
            CharacterAlignment::of(TextCuts::characters(truth), TextCuts::characters(read));
        Alignment out;
        out.edits = matched.edits;
        for (const qsizetype p : matched.partner)
            out.partner << int(p);
        return out;
    }
};
