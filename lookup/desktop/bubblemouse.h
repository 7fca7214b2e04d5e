#pragma once

#include <QObject>
#include <QPointF>

// The left mouse button inside the program's bubbles, seen before the
// bubble's own widgets: a press click-locks the live bubble; a selection
// made inside a bubble is looked up a moment after the release. Other
// windows' events pass untouched. Main thread.
class BubbleMouse : public QObject
{
public:
    // Watches the application's windows; once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void lookUpSelectionAt(QPointF global);

    bool m_doubleClick = false;
};
