#pragma once

#include "statusappearance.h"
#include "statusmenumodel.h"

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>
#include <functional>
#include <memory>

class QMenu;

// The program's icon in the desktop's tray (StatusNotifierItem or XEmbed),
// with its tooltip and its menu. The menu is built anew each time it opens;
// the tray shows no title, so the dimmed look and the badges are painted
// into the icon.
class StatusItem : public QObject
{
    Q_OBJECT
public:
    explicit StatusItem(QObject *parent = nullptr);
    ~StatusItem() override;

    // Where the entries come from at each opening.
    void setMenuSource(std::function<QList<MenuEntry>()> source);
    void setAppearance(const StatusAppearance &appearance, const QIcon &base);
    void show();

    QString toolTip() const;
    QIcon icon() const;
    QMenu *menu() const;
    bool isTrayAvailable() const;
    // Where the icon stands on screen; empty when the desktop does not say.
    QRect geometry() const;
    // Opens the menu at the pointer, for desktops that send no right click.
    void popUpMenu();

    // Draws the eye to the icon: a tray icon cannot fade, so it blinks,
    // three times between itself and a faint copy, starting a moment
    // later, and ends fully shown. A new pulse replaces one under way.
    static constexpr qint64 kPulseDelayMs = 600;
    static constexpr qint64 kPulseHalfMs = 350;
    static constexpr int kPulseBlinks = 3;
    static constexpr qreal kPulseFaint = 0.15;
    void pulse();
    bool pulsing() const { return !m_pulseTimers.isEmpty(); }
    bool showsFaint() const { return m_faint; }
    // `icon` drawn at `opacity`, at the tray's sizes.
    static QIcon faint(const QIcon &icon, qreal opacity = kPulseFaint);

    // What a click on the icon does: Control with the left button opens the
    // menu; a plain left click and a middle click are handed on.
    void activate(QSystemTrayIcon::ActivationReason reason, Qt::KeyboardModifiers modifiers);

    static QIcon paint(const QIcon &base, const StatusAppearance &appearance);
    // The program's status glyph drawn in `color`, at the tray's sizes.
    static QIcon glyph(const QColor &color = glyphColor());
    static QColor glyphColor();
    static void fill(QMenu *menu, const QList<MenuEntry> &entries, const std::function<void(MenuAction)> &run);

signals:
    void clicked();       // a left click
    void middleClicked(); // a middle click: the quick on/off
    void menuChosen(MenuAction action);

private:
    void rebuildMenu();
    void showIcon();
    void stopPulse();

    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_tray = nullptr;
    std::function<QList<MenuEntry>()> m_source;
    QIcon m_icon; // the icon as the appearance paints it
    bool m_faint = false;
    QList<quint64> m_pulseTimers;
};
