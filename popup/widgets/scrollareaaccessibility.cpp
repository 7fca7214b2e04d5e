#include "scrollareaaccessibility.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QScrollBar>

namespace {

class ScrollAreaAccessible : public QAccessibleWidget
{
public:
    explicit ScrollAreaAccessible(QAbstractScrollArea *area) : QAccessibleWidget(area, QAccessible::Client) {}

    int childCount() const override { return int(shownParts().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList parts = shownParts();
        return index >= 0 && index < parts.size() ? QAccessible::queryAccessibleInterface(parts.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        QWidget *part = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return part ? int(shownParts().indexOf(part)) : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!area()->isVisible())
            return nullptr;
        for (QWidget *part : shownParts())
            if (QRect(part->mapToGlobal(QPoint(0, 0)), part->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(part);
        return nullptr;
    }

private:
    QAbstractScrollArea *area() const { return static_cast<QAbstractScrollArea *>(widget()); }

    // What a reader meets in the area: its viewport, the containers of the
    // scroll bars it shows, and its corner widget when shown. Read afresh at
    // every question, since the bars come and go with the content.
    QWidgetList shownParts() const
    {
        QWidgetList parts;
        QAbstractScrollArea *a = area();
        if (QWidget *viewport = a->viewport())
            parts << viewport;
        for (QScrollBar *bar : {a->horizontalScrollBar(), a->verticalScrollBar()})
            if (bar && bar->isVisible() && bar->parentWidget())
                parts << bar->parentWidget();
        if (QWidget *corner = a->cornerWidget(); corner && corner->isVisible())
            parts << corner;
        return parts;
    }
};

QAccessibleInterface *scrollAreas(const QString &className, QObject *object)
{
    // Asked from the most derived class up: a text or item view has been
    // answered by its own class's interface before its scroll area is reached.
    if (className != QLatin1String("QScrollArea") && className != QLatin1String("QAbstractScrollArea"))
        return nullptr;
    auto *area = qobject_cast<QAbstractScrollArea *>(object);
    return area ? new ScrollAreaAccessible(area) : nullptr;
}

} // namespace

void ScrollAreaAccessibility::install()
{
    // The factory installed last is asked first, so this one must come after
    // the application's, which installs Qt's own widget interfaces.
    static bool installed = false;
    if (installed || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    installed = true;
    QAccessible::installFactory(scrollAreas);
}
