#include "clickshield.h"

#include "platform.h"
#include "remoteconfig.h"
#include "x11windows.h"
#include "settings.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

ClickShield::ClickShield(std::shared_ptr<ClickShieldWindow> window, std::function<void(bool passedOn)> onClickAway)
    : m_window(std::move(window)), m_onClickAway(std::move(onClickAway))
{
    m_window->pressed = [this](QPoint, ModifierKeys modifiers) {
        const bool passOn = modifiers.testFlag(ModifierKey::Super);
        // The bubble closes after the press has been answered, as any
        // other work the shield causes.
        QTimer::singleShot(0, this, [this, passOn] {
            if (m_onClickAway)
                m_onClickAway(passOn);
        });
        return passOn ? ClickShieldWindow::Answer::PassOn : ClickShieldWindow::Answer::Swallow;
    };
    m_window->framesChanged = [this] { coverSoon(); };
}

ClickShield::~ClickShield()
{
    if (m_watching && qApp)
        qApp->removeEventFilter(this);
    m_window->pressed = nullptr;
    m_window->framesChanged = nullptr;
    m_window->uncover();
}

bool ClickShield::isEnabled()
{
    return Settings::storedBoolOrTrue(QStringLiteral("clickShield"), *Platform::get().defaults)
           && !RemoteConfig::isDisabled(QStringLiteral("shield"));
}

QList<QWindow *> ClickShield::shownWindows()
{
    QList<QWindow *> shown;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (w->isVisible() && w->type() != Qt::Desktop)
            shown << w;
    return shown;
}

QList<QRect> ClickShield::programWindows()
{
    const QList<QWindow *> shown = shownWindows();
    QList<quint32> ids;
    for (QWindow *w : shown)
        ids << quint32(w->winId());
    // Where the server has them: a window manager may have placed a window
    // some pixels from where the toolkit believes, and a click on the strip
    // between must still reach it; the tray icon's toolkit geometry is its
    // place in the panel's tray, not on the screen.
    static X11Windows server;
    const QList<QRect> placed = ids.isEmpty() ? QList<QRect>() : server.framesOf(ids);
    QList<QRect> rects;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWindow *w = shown.at(i);
        const qreal dpr = w->devicePixelRatio();
        const QRect s = placed.value(i);
        const QRect logical(QPoint(qRound(s.x() / dpr), qRound(s.y() / dpr)), s.size() / dpr);
        const QRect g = X11Windows::placedFrame(w->frameGeometry(), w->geometry(), s.isEmpty() ? QRect() : logical);
        rects << QRect(QPoint(qRound(g.x() * dpr), qRound(g.y() * dpr)), g.size() * dpr);
        if (!s.isEmpty())
            rects << s;
    }
    return rects;
}

QRect ClickShield::grownWordRect(const QRectF &word)
{
    return word.toAlignedRect().adjusted(-kWordMarginX, -kWordMarginY, kWordMarginX, kWordMarginY);
}

void ClickShield::cover(QWindow *bubble, std::optional<QRectF> wordRect)
{
    if (!bubble || !bubble->isVisible() || !isEnabled()) {
        uncover();
        return;
    }
    if (m_bubble != bubble) {
        if (m_bubble)
            disconnect(m_bubble, nullptr, this, nullptr);
        m_bubble = bubble;
        connect(bubble, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible)
                uncover();
        });
        // A bubble window destroyed without hiding (an error in its code)
        // must not leave the screens covered.
        connect(bubble, &QObject::destroyed, this, [this] { m_window->uncover(); });
    }
    m_wordRect = wordRect;
    if (!m_watching && qApp) {
        qApp->installEventFilter(this);
        m_watching = true;
    }
    coverAgain();
}

void ClickShield::coverAgain()
{
    m_recoverQueued = false;
    if (!m_bubble || !m_bubble->isVisible())
        return;
    // Followed before the holes are measured: a frame that moves after
    // the measure is heard of.
    QList<quint32> ids;
    for (const QWindow *w : shownWindows())
        ids << quint32(w->winId());
    m_window->follow(ids);
    QList<QRect> holes = programWindows();
    if (m_wordRect)
        holes << grownWordRect(*m_wordRect);
    m_window->cover(holes);
}

void ClickShield::uncover()
{
    if (m_watching && qApp) {
        qApp->removeEventFilter(this);
        m_watching = false;
    }
    if (m_bubble)
        disconnect(m_bubble, nullptr, this, nullptr);
    m_bubble.clear();
    m_wordRect.reset();
    m_window->uncover();
}

bool ClickShield::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        break;
    default: return false;
    }
    const auto *window = qobject_cast<QWindow *>(watched);
    if (window && window->isTopLevel())
        coverSoon();
    return false;
}

void ClickShield::coverSoon()
{
    if (m_recoverQueued || !m_bubble)
        return;
    // Once for all the changes of one pass of the event loop, after the
    // window system has settled every window's new frame.
    m_recoverQueued = true;
    QTimer::singleShot(0, this, [this] { coverAgain(); });
}
