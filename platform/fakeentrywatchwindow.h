#pragma once

#include "entrywatchwindow.h"

// A watch for tests: records where it is laid; `enter` plays the pointer
// entering it, `click` a click landing in it.
class FakeEntryWatchWindow : public EntryWatchWindow
{
public:
    bool watch(const QRect &area, quint32 window) override
    {
        m_area = area;
        m_window = window;
        m_watching = true;
        return true;
    }
    void stop() override { m_watching = false; }
    bool watching() const override { return m_watching; }
    QRect area() const override { return m_area; }
    quint32 window() const { return m_window; }
    // True when the pointer entered a watch on the screen.
    bool enter()
    {
        if (!m_watching || !entered)
            return false;
        entered();
        return true;
    }
    void click(QPoint at)
    {
        if (clicked)
            clicked(at);
    }

private:
    QRect m_area;
    quint32 m_window = 0;
    bool m_watching = false;
};
