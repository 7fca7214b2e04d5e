// A Qt label of a line, as a Qt program shows it, with no accessibility; or,
// with --image FILE, the same line painted into a picture for an image window.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString text = QString::fromUtf8(argv[1]);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(QByteArray(argv[2]).toInt());
    if (argc > 4 && QByteArray(argv[3]) == "--image") {
        QImage image(420, 80, QImage::Format_RGB32);
        image.fill(QColor(0xfa, 0xfa, 0xf7));
        QPainter p(&image);
        p.setFont(font);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRect(0, 0, 420, 80), Qt::AlignCenter, text);
        return image.save(QString::fromLocal8Bit(argv[4])) ? 0 : 1;
    }
    QLabel label(text);
    label.setFont(font);
    label.setAlignment(Qt::AlignCenter);
    label.setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    label.setGeometry(0, 0, 420, 80);
    label.show();
    return app.exec();
}
