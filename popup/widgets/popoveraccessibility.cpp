/*
 * Installs an accessibility factory that answers for the application object with Qt's own root
 * plus one extra child, the open popover. The popover is asked for at every query, so the child
 * list follows its opening and closing.
 */
#include "popoveraccessibility.h"

#include "bubblepopover.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>
#include <QFrame>

namespace {

// The application's accessible root: Qt's own windows, then the popover.
class ProgramAccessible : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + (popover() ? 1 : 0); }

    QAccessibleInterface *child(int index) const override
    {
        const int own = QAccessibleApplication::childCount();
        // With two windows of Qt's own and a popover open, indexes 0 and 1 go to Qt, 2 is the
        // popover and 3 gives null.
        if (index < own)
            return QAccessibleApplication::child(index);
        QFrame *p = popover();
        return index == own && p ? QAccessible::queryAccessibleInterface(p) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (QFrame *p = popover(); p && child && child->object() == p)
            return QAccessibleApplication::childCount();
        return QAccessibleApplication::indexOfChild(child);
    }

private:
    static QFrame *popover() { return BubblePopover::current(); }
};

QAccessibleInterface *programRoot(const QString &, QObject *object)
{
    if (object && object == QCoreApplication::instance())
        return new ProgramAccessible;
    // Null leaves every other object to the remaining factories.
    return nullptr;
}

} // namespace

void PopoverAccessibility::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(programRoot);
}
