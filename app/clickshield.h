#pragma once

#include "clickshieldwindow.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <memory>
#include <optional>

class QWindow;

// While the bubble is on screen, the first click elsewhere only closes it:
// an invisible window takes that click (press and release) so the
// application underneath never sees it. Clicks on the program's own windows
// and on or near the word just read go through, and so does a click with
// Super held, which is sent on to the window below once it closes the
// bubble. The shield follows the bubble window: when it hides or goes away,
// the shield goes too; when any of the program's windows appears, hides,
// moves or changes size (a bubble refitted, grown or dragged), its holes are
// made again, and so they are when the window system moves the frame a
// window manager put around one of them. Main thread.
class ClickShield : public QObject
{
public:
    // How far around the word a click still goes through, in screen pixels.
    static constexpr int kWordMarginX = 60;
    static constexpr int kWordMarginY = 40;

    // `onClickAway(passedOn)` runs on the main thread after a press on the
    // shield, once the click was answered.
    ClickShield(std::shared_ptr<ClickShieldWindow> window, std::function<void(bool passedOn)> onClickAway);
    ~ClickShield() override;

    // "clickShield" not stored as false, and the shield not switched off
    // from afar.
    static bool isEnabled();
    // The program's visible windows, in screen pixels.
    static QList<QRect> programWindows();
    // The word rectangle grown by the margins above.
    static QRect grownWordRect(const QRectF &word);

    // Covers the screens while `bubble` is visible, leaving out the
    // program's windows and the grown word rectangle. Nothing when the
    // shield is switched off.
    void cover(QWindow *bubble, std::optional<QRectF> wordRect);
    void uncover();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The holes as the windows stand now.
    void coverAgain();
    // The same once the present changes are all in.
    void coverSoon();
    // The program's top-level windows on screen.
    static QList<QWindow *> shownWindows();

    std::shared_ptr<ClickShieldWindow> m_window;
    std::function<void(bool)> m_onClickAway;
    QPointer<QWindow> m_bubble;
    std::optional<QRectF> m_wordRect;
    bool m_watching = false;
    bool m_recoverQueued = false;
};
