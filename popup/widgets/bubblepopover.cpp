#include "bubblepopover.h"

#include "bubblecolors.h"
#include "popoveraccessibility.h"

#include <QApplication>
#include <QFrame>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Before any accessibility client can ask for the program's root.
void exposePopovers()
{
    PopoverAccessibility::install();
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(exposePopovers)

namespace BubblePopover {

namespace {
QPointer<QFrame> &held()
{
    static QPointer<QFrame> popover;
    return popover;
}
}

QFrame *show(QWidget *content, QWidget *anchor, const QRect &rect)
{
    close();
    auto *frame = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    frame->setObjectName(QStringLiteral("bubblePopover"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setFrameShape(QFrame::StyledPanel);
    // A window of its own: it takes the bubble's look, not the desktop's.
    if (const std::optional<QPalette> forced = BubbleColors::forcedPalette())
        frame->setPalette(*forced);
    auto *v = new QVBoxLayout(frame);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(content);
    frame->adjustSize();
    QPoint at = anchor ? anchor->mapToGlobal(QPoint(rect.left(), rect.bottom() + 4)) : QPoint();
    if (const QScreen *screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen()) {
        const QRect free = screen->availableGeometry();
        at.setX(std::clamp(at.x(), free.left(), std::max(free.left(), free.right() - frame->width())));
        if (at.y() + frame->height() > free.bottom() && anchor)
            at.setY(anchor->mapToGlobal(rect.topLeft()).y() - frame->height() - 4);
    }
    frame->move(at);
    frame->show();
    held() = frame;
    return frame;
}

QFrame *current()
{
    QFrame *f = held().data();
    return f && f->isVisible() ? f : nullptr;
}

void close()
{
    if (QFrame *f = held().data())
        f->close();
    held().clear();
}

}
