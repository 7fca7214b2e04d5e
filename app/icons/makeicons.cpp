// Draws the program's icons into a folder at build time:
//   orlyn.png             the program's own icon (the automatic choice)
//   AppIcon-<variant>.png the variants offered in the settings
//   orlyn-<size>.png      the own icon at the sizes of the desktop's icon theme
#include "bubbleglyph.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

QImage icon(int size, const QColor &background, const QColor &mark, bool round)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    p.setPen(Qt::NoPen);
    p.setBrush(background);
    if (round)
        p.drawEllipse(box);
    else
        p.drawRoundedRect(box, size * 0.2, size * 0.2);
    BubbleGlyph::draw(p, box.adjusted(size * 0.14, size * 0.14, -size * 0.14, -size * 0.14), mark);
    return image;
}

bool save(const QImage &image, const QString &path)
{
    if (image.save(path, "PNG"))
        return true;
    std::fprintf(stderr, "makeicons: cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makeicons <folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path()))
        return 1;
    const QColor blue(0x2f, 0x6f, 0xd0), white(0xfa, 0xfa, 0xf7), red(0xc8, 0x32, 0x2c), gold(0xf6, 0xc3, 0x44);
    bool ok = save(icon(256, blue, white, false), out.filePath(QStringLiteral("orlyn.png")));
    ok = save(icon(256, white, blue, true), out.filePath(QStringLiteral("AppIcon-west.png"))) && ok;
    ok = save(icon(256, red, gold, false), out.filePath(QStringLiteral("AppIcon-zh.png"))) && ok;
    for (int size : {48, 128, 256})
        ok = save(icon(size, blue, white, false), out.filePath(QStringLiteral("orlyn-%1.png").arg(size))) && ok;
    return ok ? 0 : 1;
}
