#pragma once

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

// A frameless window over one whole screen, dimmed, with a crosshair: a drag
// chooses a rectangle, Escape or a click without a drag gives up. It never
// touches the clipboard.
class RegionOverlay : public QWidget
{
    Q_OBJECT
public:
    // A drag shorter than this on either side is a click.
    static constexpr int kMinDrag = 4;

    explicit RegionOverlay(QScreen *screen);

signals:
    // The chosen rectangle and where the pointer was let go, in global
    // (desktop) coordinates.
    void chosen(QRect rect, QPoint release);
    void cancelled();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QRect band() const;

    QPixmap m_background;
    bool m_dragging = false;
    QPoint m_from; // local coordinates
    QPoint m_to;
};
