#pragma once

#include "bandgeometry.h"

#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QTimer>
#include <QWidget>

class SubtitleBand;

// The band's window: draws the band in its look and turns the mouse into
// moves, resizes, clicks (reads), peeks and the right-click menu. Main thread.
class BandView : public QWidget
{
    Q_OBJECT

public:
    // The rest before a hiding band lets the subtitles show through.
    static constexpr int kPeekMs = 300;

    // `translucent`: a compositor shows what lies under see-through pixels.
    BandView(SubtitleBand *band, bool translucent);

    bool hovering() const { return m_hovering; }
    bool busy() const { return m_busy; }
    void setBusy(bool on);
    bool translucent() const { return m_translucent; }
    // The fill and border of the current look, for drawing and for tests.
    QColor fillColor() const;
    QColor borderColor() const;
    // The label drawn on the band; empty when none.
    QString label() const;
    // Without a compositor nothing under the band can show through its
    // pixels: while it reveals or peeks, the window is cut down to its frame
    // (this ring), so the subtitles show through the hole. Empty when whole.
    QRegion frameOnlyShape() const;
    // Follows the look: cuts the window to its frame or makes it whole.
    void refreshShape();
    // The width of the frame left when the band is cut down to it: the
    // line of its border, no more, so that it covers no subtitle. The band
    // holds the pointer from the moment it crosses that line, so the whole
    // band still moves, resizes and reads as a whole one does.
    static constexpr int kFrameWidth = 3;
    // The pointer entered a band cut to its frame, through its line or its
    // hole (told by the band's entry watch): the band holds it until it
    // leaves the band's rectangle.
    void holdEnteredPointer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void updateCursor(QPoint local);
    void endPeek();
    // Holds the pointer while the band is cut to its frame and peeks, so
    // that a click in the hole still reaches the band.
    void holdPointer(bool on);
    // While the band is cut to its frame and holds nothing, its hole is
    // watched for the pointer's entry: a hand at ordinary speed jumps over
    // the line, and its click would go to the window below.
    void placeEntryWatch();

    SubtitleBand *m_band;
    bool m_translucent;
    bool m_hovering = false;
    // The pointer crossed into a band cut to its frame: held until it leaves.
    bool m_entered = false;
    bool m_busy = false;
    QTimer m_peek;
    // While a band cut to its frame peeks, the pointer in the hole is over
    // another window: the peek ends when the pointer leaves the frame's
    // rectangle, watched here (and on the moves the held pointer brings),
    // not on leaving the window.
    QTimer m_peekWatch;
    BandGeometry::Mode m_mode = BandGeometry::Mode::None;
    QPoint m_startMouse;
    QRect m_startFrame;
    bool m_moved = false;
};
