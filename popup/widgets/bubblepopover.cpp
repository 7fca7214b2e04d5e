#include "bubblepopover.h"

#include "bubblecolors.h"
#include "popoveraccessibility.h"
#include "popoverplacement.h"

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

namespace {
QFrame *showOn(QWidget *content, const QRect &place, const QScreen *screen)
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
    QPoint at = place.bottomLeft() + QPoint(0, 5);
    if (screen)
        at = PopoverPlacement::place(place, frame->size(), screen->availableGeometry());
    frame->move(at);
    frame->show();
    held() = frame;
    return frame;
}
} // namespace

QFrame *show(QWidget *content, QWidget *anchor, const QRect &rect)
{
    const QRect place = anchor ? QRect(anchor->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
    return showOn(content, place, anchor ? anchor->screen() : QGuiApplication::primaryScreen());
}

QFrame *showBeside(QWidget *content, const QRect &place)
{
    const QScreen *screen = QGuiApplication::screenAt(place.center());
    return showOn(content, place, screen ? screen : QGuiApplication::primaryScreen());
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
