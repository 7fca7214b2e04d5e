#pragma once

// Text that exists only as pixels, shown by another process (the test
// program started again with "--pixel-text"): a plain window with no
// accessibility, so the program cannot tell it from an image. The child
// prints where the middle of each text lies on screen, then stays until it
// is ended.

#include "headlessdesktoptest.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QTest>
#include <QTextStream>
#include <cstring>
#include <memory>

struct PixelText
{
    QString text;
    QString family;
    QPointF at; // baseline start, in the window
};

// The texts every such window shows.
inline QList<PixelText> pixelTexts()
{
    return {{QStringLiteral("maison"), QStringLiteral("Noto Sans"), QPointF(60, 60)},
            {QString::fromUtf8("图书馆"), QStringLiteral("Noto Sans CJK SC"), QPointF(60, 200)}};
}

constexpr int kPixelTextSize = 16;
const QPoint kPixelWindowAt(100, 100);

class PixelTextWindow : public QRasterWindow
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(QRect(QPoint(), size()), QColor(0xfb, 0xfb, 0xfa));
        p.setPen(QColor(0x1a, 0x1a, 0x1a));
        for (const PixelText &t : pixelTexts()) {
            QFont f(t.family);
            f.setPixelSize(kPixelTextSize);
            p.setFont(f);
            p.drawText(t.at, t.text);
        }
        if (!m_told) {
            m_told = true;
            QTextStream out(stdout);
            for (const PixelText &t : pixelTexts()) {
                QFont f(t.family);
                f.setPixelSize(kPixelTextSize);
                const QFontMetricsF m(f);
                const QPointF middle = kPixelWindowAt + t.at +
                                       QPointF(m.horizontalAdvance(t.text) / 2, -m.ascent() / 2 + m.descent() / 2);
                out << t.text << ' ' << middle.x() << ' ' << middle.y() << '\n';
            }
            out << "shown" << Qt::endl;
        }
    }

private:
    bool m_told = false;
};

// In main, before anything else: runs the window when this process is the
// child. Returns -1 in the test itself.
inline int runPixelTextChild(int argc, char *argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--pixel-text") != 0)
        return -1;
    QGuiApplication app(argc, argv);
    PixelTextWindow w;
    w.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    w.setGeometry(QRect(kPixelWindowAt, QSize(600, 300)));
    w.show();
    return app.exec();
}

// Whether an image of the screen shows any dark pixel: text drawn there.
inline bool hasInk(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                return true;
    return false;
}

// Starts the child and reads where its texts lie; empty on failure.
inline QHash<QString, QPointF> startPixelTextChild(QProcess &child)
{
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--pixel-text")});
    QHash<QString, QPointF> where;
    QByteArray out;
    while (!out.contains("shown\n") && child.waitForReadyRead(30000))
        out += child.readAllStandardOutput();
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 3)
            where.insert(QString::fromUtf8(parts[0]), QPointF(parts[1].toDouble(), parts[2].toDouble()));
    }
    return where;
}

// The whole main() of a test that reads pixel text: the child's own run, or
// a private X server, the application on it and the test object's run.
template <class Test>
int runPixelTextTest(int argc, char *argv[])
{
    const int child = runPixelTextChild(argc, argv);
    if (child >= 0)
        return child;
    return runOnHeadlessDesktop<QGuiApplication, Test>(argc, argv);
}
