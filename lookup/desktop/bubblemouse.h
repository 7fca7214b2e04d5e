#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <optional>

class QWindow;

// The left mouse button inside the program's bubbles, seen before the
// bubble's own widgets: a press click-locks the live bubble; a drag by its
// handle detaches it; a selection made inside a bubble is looked up a moment
// after the release. In the program's other windows a short selection of
// text they show (not of a field being edited) opens its mini card; their
// events pass untouched. Main thread.
class BubbleMouse : public QObject
{
public:
    // Watches the application's windows; once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUpSelectionAt(QPointF global);
    void otherWindow(QWindow *window, QEvent::Type type, QPointF global);
    void miniCardAt(QPointF global);

    static constexpr double kGripSlop = 3.0;
    // A release this far from its press, or a double click, ends a selection.
    static constexpr double kSelectSlop = 4.0;

    bool m_doubleClick = false;
    // Where a press on a bubble's drag handle started, until it moves or ends.
    std::optional<QPointF> m_grip;
    // Where a press in another window of the program was.
    std::optional<QPointF> m_otherDown;
};
