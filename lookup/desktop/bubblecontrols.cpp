/*
 * Puts a drag strip and three buttons in a bubble window's top margin and keeps them placed as it
 * resizes. add can run again on the same panel: it finds the existing children by object name,
 * refreshes title and tooltip, and swaps the actions. The buttons hold no action themselves; they
 * read the one stored in StripLayout at the moment of the click, so they follow the latest call.
 */
#include "bubblecontrols.h"

#include "draghandle.h"
#include "bubblewindow.h"
#include "loc.h"
#include "screenzoom.h"

#include <QEvent>
#include <QIcon>
#include <QToolButton>

namespace {

// Places the controls whenever the panel's size changes, and holds what
// they do: a panel shown again for another bubble does that bubble's.
class StripLayout : public QObject
{
public:
    BubbleControls::Actions actions;

    // Being a child of the panel, this object goes when the panel does, and the name set here is
    // how add finds it again.
    explicit StripLayout(BubbleWindow *panel) : QObject(panel), m_panel(panel)
    {
        setObjectName(QStringLiteral("orlyn.stripLayout"));
        panel->installEventFilter(this);
    }

    void place()
    {
        const double s = ScreenZoom::scale();
        const double m = m_panel->margin();
        const int w = m_panel->width();
        // Centres controls 20 units high in the margin: a margin of 44 at scale 1 gives y = 12.
        const int y = int((m - 20 * s) * 0.5);
        // `fromRight` runs from the panel's right edge to the control's left edge. In a panel 400
        // wide at scale 1, close covers 366 to 390 and settings 334 to 360, which leaves a gap of
        // 6.
        const auto put = [&](const char *name, double fromRight, double width) {
            if (auto *b = m_panel->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly)) {
                b->setGeometry(int(w - fromRight * s), y, int(width * s), int(20 * s));
                // The drag strip spans the full width under the buttons, so they must stay above
                // it to receive clicks.
                b->raise();
            }
        };
        if (auto *drag = m_panel->findChild<QWidget *>(QStringLiteral("orlyn.drag"), Qt::FindDirectChildrenOnly))
            drag->setGeometry(0, 0, w, int(m));
        put("orlyn.close", 34, 24);
        put("orlyn.settings", 66, 26);
        put("orlyn.words", 98, 26);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_panel && event->type() == QEvent::Resize)
            place();
        // The resize is only observed; returning false lets the panel handle it as well.
        return false;
    }

private:
    BubbleWindow *m_panel;
};

void run(const std::function<void()> &action)
{
    // Calling an empty std::function would throw, so an action left unset does nothing.
    if (action)
        action();
}

QToolButton *button(BubbleWindow *panel, const char *name, const QString &icon, const QString &fallback,
                    const QString &tip, const std::function<void()> &action)
{
    auto *b = new QToolButton(panel);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    const QIcon themed = QIcon::fromTheme(icon);
    if (themed.isNull())
        b->setText(fallback);
    else
        b->setIcon(themed);
    b->setToolTip(tip);
    b->setAccessibleDescription(tip);
    QObject::connect(b, &QToolButton::clicked, b, action);
    // A child added to a window already on screen stays hidden until it is shown explicitly.
    b->show();
    return b;
}

} // namespace

void BubbleControls::add(BubbleWindow *panel, const QString &title, const Actions &actions)
{
    if (!panel)
        return;
    const auto has = [panel](const char *name) {
        return panel->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly) != nullptr;
    };
    auto *layout = panel->findChild<StripLayout *>(QStringLiteral("orlyn.stripLayout"), Qt::FindDirectChildrenOnly);
    if (!layout)
        layout = new StripLayout(panel);
    if (QWidget *existing = panel->findChild<QWidget *>(QStringLiteral("orlyn.drag"), Qt::FindDirectChildrenOnly)) {
        // Something else under that name: nothing more is added.
        auto *drag = qobject_cast<DragHandle *>(existing);
        // Returning here also leaves the stored actions as they were.
        if (!drag)
            return;
        if (!title.isEmpty())
            drag->setTitle(title);
    } else {
        auto *drag = new DragHandle(panel);
        drag->setObjectName(QStringLiteral("orlyn.drag"));
        drag->setTitle(title);
        drag->setToolTip(Loc::t(QStringLiteral("Déplacer la orlyn")));
        drag->show();
    }
    // Asked for on each call, so the tooltip carries the current shortcut; without one it is just
    // the word for closing.
    const QString shortcut = actions.closeAllLabel ? actions.closeAllLabel() : QString();
    const QString tip = Loc::t(QStringLiteral("Fermer"))
        + (shortcut.isEmpty() ? QString() : QStringLiteral(" (") + shortcut + QLatin1Char(')'));
    if (has("orlyn.close")) {
        // A panel shown again: its shortcut may have changed meanwhile.
        if (auto *close = qobject_cast<QToolButton *>(
                panel->findChild<QWidget *>(QStringLiteral("orlyn.close"), Qt::FindDirectChildrenOnly))) {
            close->setToolTip(tip);
            close->setAccessibleDescription(tip);
        }
    } else {
        // The lambda captures the layout and not the action, which is what lets a later add change
        // what the button does.
        button(panel, "orlyn.close", QStringLiteral("window-close"), QStringLiteral("✕"), tip,
               [layout] { run(layout->actions.close); });
        if (!has("orlyn.settings"))
            button(panel, "orlyn.settings", QStringLiteral("preferences-system"), QStringLiteral("⚙"),
                   Loc::t(QStringLiteral("Réglages…")), [layout] { run(layout->actions.settings); });
        if (!has("orlyn.words"))
            button(panel, "orlyn.words", QStringLiteral("view-list"), QStringLiteral("☰"),
                   Loc::t(QStringLiteral("Ouvrir mes mots")), [layout] { run(layout->actions.words); });
    }
    layout->actions = actions;
    // Needed even when the size has not changed: new buttons get no resize event to place them.
    layout->place();
}
