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

// The window of the widget the popover was opened from.
QPointer<QWidget> &heldOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

// The release of a press given on to a widget below the popover. The
// popover stays shown until then: it holds the pointer, so the server sends
// it the release of even the quickest click, whereas a release that reaches
// a popover already hidden is dropped by the toolkit, and the widget below
// would stay pressed. The first release after the press, wherever it
// arrives, is given to the pressed widget, then the popover closes. Ends
// with that release, or after a while.
class ReleaseFollows : public QObject
{
public:
    ReleaseFollows(QWidget *target, QFrame *popover) : m_target(target), m_popover(popover), m_key(popover)
    {
        waiting().append(m_key);
        qApp->installEventFilter(this);
        QTimer::singleShot(kPatienceMs, this, [this] { finish(); });
    }

    static bool waits(const QFrame *popover)
    {
        return waiting().contains(popover);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease || m_finished)
            return false;
        QWidget *target = m_target.data();
        const bool given = target && watched != target;
        if (given) {
            const auto *release = static_cast<QMouseEvent *>(event);
            QMouseEvent again(QEvent::MouseButtonRelease, target->mapFromGlobal(release->globalPosition()),
                              release->globalPosition(), release->button(), release->buttons(),
                              release->modifiers());
            QCoreApplication::sendEvent(target, &again);
        }
        finish();
        // The pressed widget has had its release; no other sees one for a
        // press it never had.
        return given;
    }

private:
    static QList<const QFrame *> &waiting()
    {
        static QList<const QFrame *> frames;
        return frames;
    }

    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        qApp->removeEventFilter(this);
        waiting().removeAll(m_key);
        if (QFrame *popover = m_popover.data())
            popover->close();
        deleteLater();
    }

    static constexpr int kPatienceMs = 5000;
    QPointer<QWidget> m_target;
    QPointer<QFrame> m_popover;
    const QFrame *m_key;
    bool m_finished = false;
};

// A press outside the popover goes on to the program's widget under the
// pointer, as a press does on most desktops: a button of the window below
// (the welcome card's) is pressed by the first click, not only after the
// popover has gone. X11 sessions drop that press otherwise. The popover
// closes at the release (see ReleaseFollows). The toolkit's own replay is
// switched off on the frame so the press is never given twice; a press
// over another application only closes the popover.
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
        // Another button while one given on is down: the popover waits for
        // the first one's release.
        if (ReleaseFollows::waits(m_frame))
            return true;
        const QPointF global = press->globalPosition();
        QWidget *below = QApplication::widgetAt(global.toPoint());
        const QWidget *modal = QApplication::activeModalWidget();
        if (!below || below->window() == m_frame || (modal && below->window() != modal)) {
            m_frame->close();
            return true;
        }
        new ReleaseFollows(below, m_frame);
        QMouseEvent again(QEvent::MouseButtonPress, below->mapFromGlobal(global), global, press->button(),
                          press->buttons(), press->modifiers());
        QCoreApplication::sendEvent(below, &again);
        return true;
    }

private:
    QFrame *m_frame;
};
}

namespace {
QFrame *showOn(QWidget *content, const QRect &place, const QScreen *screen, QWidget *owner)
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
    heldOwner() = owner ? owner->window() : nullptr;
    return frame;
}
} // namespace

QFrame *show(QWidget *content, QWidget *anchor, const QRect &rect)
{
    const QRect place = anchor ? QRect(anchor->mapToGlobal(rect.topLeft()), rect.size()) : QRect();
    return showOn(content, place, anchor ? anchor->screen() : QGuiApplication::primaryScreen(), anchor);
}

QFrame *showBeside(QWidget *content, const QRect &place, QWidget *owner)
{
    const QScreen *screen = QGuiApplication::screenAt(place.center());
    return showOn(content, place, screen ? screen : QGuiApplication::primaryScreen(), owner);
}

QFrame *current()
{
    QFrame *f = held().data();
    return f && f->isVisible() ? f : nullptr;
}

void close()
{
    // One whose press went on to a widget below closes at that press's
    // release: hidden sooner, it would lose the release.
    if (QFrame *f = held().data(); f && !ReleaseFollows::waits(f))
        f->close();
    held().clear();
    heldOwner().clear();
}

void closeWithin(const QWidget *window)
{
    if (window && held() && heldOwner() == window)
        close();
}

}
