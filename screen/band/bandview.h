#pragma once

#include "bandgeometry.h"

#include <QPoint>
#include <QRect>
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

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void updateCursor(QPoint local);

    SubtitleBand *m_band;
    bool m_translucent;
    bool m_hovering = false;
    bool m_busy = false;
    QTimer m_peek;
    BandGeometry::Mode m_mode = BandGeometry::Mode::None;
    QPoint m_startMouse;
    QRect m_startFrame;
    bool m_moved = false;
};
