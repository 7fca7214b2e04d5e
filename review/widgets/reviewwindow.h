#pragma once

#include "reviewneighbours.h"

#include <QWidget>

class ReviewView;

// The review in a window of its own, made at its first opening and kept; the
// shell's review entry, the reminder and the start card open it.
class ReviewWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows the one window (made with `neighbours` the first time) and brings it forward.
    static ReviewWindow *open(const ReviewNeighbours &neighbours);
    static ReviewWindow *current();
    ReviewView *view() const { return m_view; }

private:
    explicit ReviewWindow(const ReviewNeighbours &neighbours);
    ReviewView *m_view = nullptr;
};
