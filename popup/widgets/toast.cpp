#include "toast.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {
QPointer<Toast> &currentToast()
{
    static QPointer<Toast> toast;
    return toast;
}
}

Toast::Toast(const QString &text)
    // Left to the window manager's care no toast could stay above full-screen
    // windows on every desktop: it is placed by the program itself, and as it
    // never takes input that costs nothing.
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                           | Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput
                           | Qt::WindowDoesNotAcceptFocus),
      m_text(text), m_font(QApplication::font())
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    // Named for screen readers and window lists, which see no painted text.
    setAccessibleName(text);
    setWindowTitle(text);
    m_font.setPointSizeF(17);
    m_font.setWeight(QFont::DemiBold);
    const double labelWidth = std::ceil(QFontMetricsF(m_font).horizontalAdvance(text));
    resize(int(labelWidth) + kPadding, kHeight);
}

Toast *Toast::current()
{
    return currentToast().data();
}

Toast *Toast::show(const QString &text, double seconds)
{
    if (Toast *old = currentToast().data())
        old->close();
    auto *toast = new Toast(text);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect v = screen->availableGeometry();
        toast->move(v.center().x() + 1 - toast->width() / 2, v.top() + 40);
    }
    currentToast() = toast;
    toast->QWidget::show();
    QTimer::singleShot(qint64(seconds * 1000), toast, [toast] {
        // A toast that was replaced meanwhile is already closed.
        if (currentToast() == toast) {
            currentToast().clear();
            toast->close();
        }
    });
    return toast;
}

void Toast::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(rect(), Qt::transparent);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 14, 14);
    p.fillPath(path, QColor::fromRgbF(0, 0, 0, 0.78));
    p.setPen(Qt::white);
    p.setFont(m_font);
    p.drawText(rect(), Qt::AlignCenter, m_text);
}
