/*
 * Shows the tray icon and turns clicks on it and choices in its menu into signals. An appearance
 * is painted once into m_icon; showIcon then puts it in the tray as it is or faint, as m_faint
 * says, so a blink needs no new appearance. The menu is filled again from its source each time it
 * is about to open. Blinks are timers on the platform's clock that hold a bare pointer to this
 * object, so they are cancelled before it goes.
 */
#include "statusitem.h"

#include "bubbleglyph.h"
#include "clock.h"
#include "platform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

namespace {

const QColor kOrange(0xff, 0x95, 0x00);

// Draws in the top right corner, in a square of 46 % of the icon's side: at 32 pixels, 14.72 wide
// from x = 17.28. The dot is inset by 15 % on each side, which leaves it about 10.3 across.
void paintBadge(QPainter &p, StatusAppearance::Badge badge, int size)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = size * 0.46;
    const QRectF corner(size - d, 0, d, d);
    p.setPen(QPen(Qt::white, size * 0.04));
    p.setBrush(kOrange);
    if (badge == StatusAppearance::Badge::Untrusted) {
        p.drawEllipse(corner.adjusted(d * 0.15, d * 0.15, -d * 0.15, -d * 0.15));
        return;
    }
    // An upward arrow: a head and a stem.
    const qreal cx = corner.center().x(), top = corner.top() + d * 0.05, w = d * 0.9;
    // The head takes the upper half of the height w and the stem, 0.36 w wide, the lower half.
    // Starting 0.05 d down with w = 0.9 d keeps the outline's points inside the corner square.
    QPainterPath arrow;
    arrow.moveTo(cx, top);
    arrow.lineTo(cx + w / 2, top + w * 0.5);
    arrow.lineTo(cx + w * 0.18, top + w * 0.5);
    arrow.lineTo(cx + w * 0.18, top + w);
    arrow.lineTo(cx - w * 0.18, top + w);
    arrow.lineTo(cx - w * 0.18, top + w * 0.5);
    arrow.lineTo(cx - w / 2, top + w * 0.5);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

} // namespace

StatusItem::StatusItem(QObject *parent) : QObject(parent), m_menu(std::make_unique<QMenu>())
{
    m_tray = new QSystemTrayIcon(this);
    m_tray->setContextMenu(m_menu.get());
    connect(m_menu.get(), &QMenu::aboutToShow, this, &StatusItem::rebuildMenu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The activation signal carries no modifier keys, so they are asked for as it arrives.
        activate(reason, QGuiApplication::queryKeyboardModifiers());
    });
}

void StatusItem::activate(QSystemTrayIcon::ActivationReason reason, Qt::KeyboardModifiers modifiers)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        // Control with the left button is the right click of one-button habits.
        if (modifiers & Qt::ControlModifier)
            popUpMenu();
        else
            emit clicked();
        break;
    case QSystemTrayIcon::MiddleClick: emit middleClicked(); break;
    default: break; // the context menu opens by itself
    }
}

StatusItem::~StatusItem()
{
    stopPulse();
    // The tray icon is a child object, deleted after the members: m_menu is gone by then, so the
    // tray must let go of it first.
    m_tray->setContextMenu(nullptr);
}

void StatusItem::setMenuSource(std::function<QList<MenuEntry>()> source)
{
    m_source = std::move(source);
}

void StatusItem::setAppearance(const StatusAppearance &appearance, const QIcon &base)
{
    // Kept at full strength, so that an appearance set in the middle of a blink shows faint now
    // and whole when the blink ends.
    m_icon = paint(base, appearance);
    showIcon();
    m_tray->setToolTip(appearance.toolTip);
}

void StatusItem::showIcon()
{
    m_tray->setIcon(m_faint ? faint(m_icon) : m_icon);
}

QIcon StatusItem::faint(const QIcon &icon, qreal opacity)
{
    QIcon out;
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        const QPixmap full = icon.pixmap(size, size);
        if (full.isNull())
            continue;
        QPixmap pm(full.size());
        // Without the same pixel ratio, a pixmap of ratio 2 would be drawn at half size in the
        // corner of its copy.
        pm.setDevicePixelRatio(full.devicePixelRatio());
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setOpacity(opacity);
        p.drawPixmap(0, 0, full);
        p.end();
        out.addPixmap(pm);
    }
    return out;
}

// Leaves m_faint as it stands: a caller that goes on showing the icon has to bring it back to full
// itself, as pulse() does.
void StatusItem::stopPulse()
{
    const std::shared_ptr<Clock> &clock = Platform::get().clock;
    for (const quint64 id : std::as_const(m_pulseTimers))
        if (clock)
            clock->cancel(id);
    m_pulseTimers.clear();
}

void StatusItem::pulse()
{
    const std::shared_ptr<Clock> clock = Platform::get().clock;
    if (!clock)
        return;
    // A pulse asked for during another replaces it; the timers of both would otherwise mix their
    // faint and full halves.
    stopPulse();
    if (m_faint) {
        m_faint = false;
        showIcon();
    }
    // Faint for half a blink, then back, three times over.
    for (int i = 0; i < 2 * kPulseBlinks; ++i) {
        const bool last = i == 2 * kPulseBlinks - 1;
        const bool faintNow = i % 2 == 0;
        // All the steps are set at once, each at its own delay: even ones turn the icon faint, odd
        // ones bring it back. With three blinks, i runs from 0 to 5, and the last step, being odd,
        // leaves the icon full.
        m_pulseTimers << clock->after(kPulseDelayMs + i * kPulseHalfMs, [this, faintNow, last] {
            m_faint = faintNow;
            showIcon();
            // Until here the list keeps the ids of steps already run, so a stop midway passes
            // those to cancel() as well.
            if (last)
                m_pulseTimers.clear();
        });
    }
}

void StatusItem::show()
{
    m_tray->show();
}

QString StatusItem::toolTip() const
{
    return m_tray->toolTip();
}

QIcon StatusItem::icon() const
{
    return m_tray->icon();
}

QMenu *StatusItem::menu() const
{
    return m_menu.get();
}

QRect StatusItem::geometry() const
{
    return m_tray ? m_tray->geometry() : QRect();
}

bool StatusItem::isTrayAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusItem::popUpMenu()
{
    m_menu->popup(QCursor::pos());
}

void StatusItem::rebuildMenu()
{
    // clear() drops the actions only: the submenus are children of the menu
    // and would pile up, one more at every opening.
    const QList<QMenu *> submenus = m_menu->findChildren<QMenu *>(Qt::FindDirectChildrenOnly);
    m_menu->clear();
    // Direct children are enough: a nested submenu belongs to the submenu above it and is deleted
    // along with it.
    qDeleteAll(submenus);
    if (m_source)
        fill(m_menu.get(), m_source(), [this](MenuAction a) { emit menuChosen(a); });
}

// The colour is fixed in the pixmaps: after a change of theme, the glyph has to be made again to
// follow it.
QIcon StatusItem::glyph(const QColor &color)
{
    QIcon out;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        BubbleGlyph::draw(p, QRectF(0, 0, size, size), color);
        p.end();
        out.addPixmap(pm);
    }
    return out;
}

QColor StatusItem::glyphColor()
{
    // Panels follow the desktop's colours: the glyph takes their text colour,
    // as a template image takes the menu bar's.
    return QGuiApplication::palette().color(QPalette::WindowText);
}

QIcon StatusItem::paint(const QIcon &base, const StatusAppearance &appearance)
{
    QIcon out;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setOpacity(appearance.dimmed ? 0.35 : 1.0);
        base.paint(&p, QRect(0, 0, size, size));
        // Back to full before the badge, which stays bright on a dimmed icon.
        p.setOpacity(1.0);
        if (appearance.badge != StatusAppearance::Badge::None)
            paintBadge(p, appearance.badge, size);
        p.end();
        out.addPixmap(pm);
    }
    return out;
}

// Calls itself for submenus with the same `run`, so a choice at any depth reaches the same
// function.
void StatusItem::fill(QMenu *menu, const QList<MenuEntry> &entries, const std::function<void(MenuAction)> &run)
{
    for (const MenuEntry &e : entries) {
        switch (e.kind) {
        case MenuEntry::Kind::Separator: menu->addSeparator(); break;
        case MenuEntry::Kind::Header: menu->addSection(e.title); break;
        case MenuEntry::Kind::Submenu: {
            QMenu *sub = menu->addMenu(QIcon::fromTheme(e.icon), e.title);
            fill(sub, e.children, run);
            break;
        }
        case MenuEntry::Kind::Item: {
            QAction *a = menu->addAction(QIcon::fromTheme(e.icon), e.title);
            a->setEnabled(e.enabled);
            a->setCheckable(e.checkable);
            a->setChecked(e.checked);
            if (!e.shortcut.isEmpty()) {
                a->setShortcut(QKeySequence(e.shortcut));
                a->setShortcutContext(Qt::WidgetShortcut); // shown, not grabbed
            }
            // `run` is copied into the connection because the function rebuildMenu passes is a
            // temporary, gone before anything can be chosen. An item without an action gets no
            // connection, and choosing it does nothing.
            if (e.action != MenuAction::None)
                QObject::connect(a, &QAction::triggered, menu, [run, action = e.action] { run(action); });
            break;
        }
        }
    }
}
