/*
 * Builds one small top-level window the first time a chip is shown, then moves and reuses that
 * window for later selections. `show` stores the callback first and the button reads it only when
 * clicked, so a reused window runs the latest one. `hide` drops the callback but keeps the window.
 */
#include "selectionchipwindow.h"

#include "loc.h"

#include <QApplication>
#include <QToolButton>

SelectionChipWindow::~SelectionChipWindow()
{
    // The window has no parent and QPointer does not own it, so it is deleted here. Its click
    // handler captures `this`, so it must not outlive this object.
    delete m_window.data();
}

void SelectionChipWindow::show(QPointF point, std::function<void()> fire)
{
    m_fire = std::move(fire);
    if (!m_window) {
        // Above everything and outside the window manager's focus handling:
        // the application that holds the selection keeps the keyboard.
        auto *w = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                                           | Qt::WindowDoesNotAcceptFocus | Qt::X11BypassWindowManagerHint);
        w->setObjectName(QStringLiteral("orlynSelectionChip"));
        w->setWindowTitle(QStringLiteral("Orlyn"));
        w->setAttribute(Qt::WA_ShowWithoutActivating);
        w->setAttribute(Qt::WA_TranslucentBackground);
        w->setFixedSize(kSize, kSize);
        auto *button = new QToolButton(w);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setGeometry(0, 0, kSize, kSize);
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setIcon(QApplication::windowIcon());
        button->setToolTip(Loc::t(QStringLiteral("Analyser avec Orlyn")));
        QObject::connect(button, &QToolButton::clicked, w, [this] {
            // Firing hides the chip and may replace what it runs: run a copy.
            const std::function<void()> fire = m_fire;
            if (fire)
                fire();
        });
        m_window = w;
    }
    m_window->move(point.toPoint());
    m_window->show();
    m_window->raise();
}

void SelectionChipWindow::hide()
{
    // Cleared even when no window was ever made, which also releases whatever the callback
    // captured.
    m_fire = nullptr;
    if (m_window)
        m_window->hide();
}

QWidget *SelectionChipWindow::window() const
{
    // Null before the first `show` and again while hidden, although the hidden window still
    // exists.
    return m_window && m_window->isVisible() ? m_window.data() : nullptr;
}
