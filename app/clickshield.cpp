#include "clickshield.h"

#include "platform.h"
#include "remoteconfig.h"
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
}

ClickShield::~ClickShield()
{
    m_window->pressed = nullptr;
    m_window->uncover();
}

bool ClickShield::isEnabled()
{
    return Settings::storedBoolOrTrue(QStringLiteral("clickShield"), *Platform::get().defaults)
           && !RemoteConfig::isDisabled(QStringLiteral("shield"));
}

QList<QRect> ClickShield::programWindows()
{
    QList<QRect> rects;
    for (QWindow *w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible() || w->type() == Qt::Desktop)
            continue;
        const QRect g = w->frameGeometry();
        const qreal dpr = w->devicePixelRatio();
        rects << QRect(QPoint(qRound(g.x() * dpr), qRound(g.y() * dpr)), g.size() * dpr);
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
    QList<QRect> holes = programWindows();
    if (wordRect)
        holes << grownWordRect(*wordRect);
    m_window->cover(holes);
}

void ClickShield::uncover()
{
    if (m_bubble)
        disconnect(m_bubble, nullptr, this, nullptr);
    m_bubble.clear();
    m_window->uncover();
}
