#pragma once

#include <QPoint>
#include <QWidget>

// The tab at the top of a bubble by which the user drags it elsewhere: a
// grip with an optional title, an open-hand cursor, and a drag that moves
// the bubble's window. The first movement of a drag of the current bubble
// keeps it on screen on its own (the next lookups open a new one). Main thread.
class DragHandle : public QWidget
{
    Q_OBJECT

public:
    explicit DragHandle(QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // The title as drawn: cut with "…" to end before the grip.
    QString shownTitle() const;
    bool moved() const { return m_moved; }

    // The grip's rectangle, centred: 30 × 4 at scale 1 (at least 3 high).
    static QRect gripRect(QSize size, double scale);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFont titleFont() const;

    QString m_title;
    QPoint m_start;
    QPoint m_origin;
    bool m_moved = false;
    bool m_pressed = false;
};
