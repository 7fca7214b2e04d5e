#pragma once

#include <QObject>
#include <QPointF>
#include <optional>

// The left mouse button inside the program's bubbles, seen before the
// bubble's own widgets: a press click-locks the live bubble; a drag by its
// handle detaches it; a selection made inside a bubble is looked up a moment
// after the release. Other windows' events pass untouched. Main thread.
class BubbleMouse : public QObject
{
public:
    // Watches the application's windows; once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUpSelectionAt(QPointF global);

    static constexpr double kGripSlop = 3.0;

    bool m_doubleClick = false;
    // Where a press on a bubble's drag handle started, until it moves or ends.
    std::optional<QPointF> m_grip;
};
