#include "bubblepopover.h"

#include "bubblecolors.h"
#include "popoveraccessibility.h"
#include "popoverplacement.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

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

// The release of a press given on: the first release after the press,
// wherever it goes (a quick click's may still be on its way to the closed
// popover), is given to the same widget. The closed popover's window lives
// until then: a release sent to a window already gone would be lost. Ends
// with that release, or after a while.
class ReleaseFollows : public QObject
{
public:
    ReleaseFollows(QWidget *target, QFrame *closed) : m_target(target), m_closed(closed)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(kPatienceMs, this, &QObject::deleteLater);
    }
    ~ReleaseFollows() override
    {
        if (m_closed)
            m_closed->deleteLater();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || m_done)
            return false;
        m_done = true;
        deleteLater();
        QWidget *target = m_target.data();
        if (!target || watched == target)
            return false;
        // The toolkit drops the release of a press that closed a popup, so
        // the widget is given its own; a second release finds it no longer
        // pressed. One meant for the closed popover goes no further.
        const auto *release = static_cast<QMouseEvent *>(event);
        QMouseEvent again(QEvent::MouseButtonRelease, target->mapFromGlobal(release->globalPosition()),
                          release->globalPosition(), release->button(), release->buttons(), release->modifiers());
        QCoreApplication::sendEvent(target, &again);
        const QFrame *closed = m_closed.data();
        return closed && (watched == closed || watched == static_cast<QObject *>(closed->windowHandle()));
    }

private:
    static constexpr int kPatienceMs = 5000;
    QPointer<QWidget> m_target;
    QPointer<QFrame> m_closed;
    bool m_done = false;
};

// A press outside the popover closes it and goes on to the program's widget
// under the pointer, as a press does on most desktops: a button of the
// window below (the welcome card's) is pressed by the first click, not only
// after the popover has gone. X11 sessions drop that press otherwise. The
// toolkit's own replay is switched off on the frame so the press is never
// given twice; a press over another application only closes the popover.
class PressGoesOn : public QObject
{
public:
    explicit PressGoesOn(QFrame *frame) : QObject(frame), m_frame(frame) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_frame || event->type() != QEvent::MouseButtonPress)
            return false;
        const auto *press = static_cast<QMouseEvent *>(event);
        if (m_frame->rect().contains(press->position().toPoint()))
            return false;
        const QPointF global = press->globalPosition();
        const Qt::MouseButton button = press->button();
        const Qt::MouseButtons buttons = press->buttons();
        const Qt::KeyboardModifiers modifiers = press->modifiers();
        m_frame->setAttribute(Qt::WA_DeleteOnClose, false);
        m_frame->close();
        QWidget *below = QApplication::widgetAt(global.toPoint());
        const QWidget *modal = QApplication::activeModalWidget();
        if (below && below->window() != m_frame && (!modal || below->window() == modal)) {
            QMouseEvent again(QEvent::MouseButtonPress, below->mapFromGlobal(global), global, button, buttons,
                              modifiers);
            new ReleaseFollows(below, m_frame);
            QCoreApplication::sendEvent(below, &again);
        } else {
            m_frame->deleteLater();
        }
        return true;
    }

private:
    QFrame *m_frame;
};
}

namespace {
QFrame *showOn(QWidget *content, const QRect &place, const QScreen *screen)
{
    close();
    auto *frame = new QFrame(nullptr, Qt::Popup | Qt::FramelessWindowHint);
    frame->setObjectName(QStringLiteral("bubblePopover"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setAttribute(Qt::WA_NoMouseReplay);
    frame->installEventFilter(new PressGoesOn(frame));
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
