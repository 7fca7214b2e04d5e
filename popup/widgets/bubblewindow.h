#pragma once

#include "panellook.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

class QScrollArea;

// The floating panel of every bubble: frameless, above other windows, shown
// without taking the focus. Its content scrolls under a free strip at the
// top, and the panel follows the content's height with its top edge fixed
// (`fitToContent`). Escape closes it once the user clicked into it. A
// closed panel may be kept hidden, without content, for the next bubble
// (see BubbleWindows): its window then need not be made again.
// Main thread.
class BubbleWindow : public QWidget
{
    Q_OBJECT

public:
    // `content` becomes the panel's; `strip` is the height of the top strip.
    BubbleWindow(QWidget *content, double strip, const PanelLook &look);

    // Puts `content` in the panel in place of what it held, and forgets what
    // the panel knew of the content before: its height and its word's place.
    void setContent(QWidget *content);
    // Drops the content: it goes on the next turn of the event loop, as a
    // closed panel's would, since it may be handling an event right now.
    void dropContent();
    const PanelLook &look() const { return m_look; }

    // The edge of the program's icon a bubble's window carries, in pixels.
    static constexpr int kIconPixels = 32;

    double maxHeight = 700;
    double minHeight = 0;
    // Last content height reported by the displayed content.
    double shownHeight = 0;
    // Where the word the bubble shows was read (screen pixels, origin top
    // left), if known; told to whoever follows the bubble on screen.
    std::optional<QRectF> wordRect;

    double margin() const { return m_strip; }
    QWidget *content() const { return m_content; }
    QScrollArea *scrollArea() const { return m_scroll; }

    // The content's fitting size: its preferred width and its height there.
    QSizeF fittingSize() const;
    // Room a vertical scroll bar takes beside the content.
    double scrollerAllowance() const;
    // The least height the window system gives the panel, whatever it is
    // asked for: its strip and the scroll area's own least height.
    double leastHeight() const;
    // Re-fits the panel to its content's height, keeping the top edge.
    void fitToContent();
    // A re-fit that holds the panel weakly, for the model's `onResize`: it
    // does nothing once the panel is closed or gone.
    static std::function<void()> refitter(BubbleWindow *panel);

    // Shown and not yet painted: its window is on screen, still empty. One
    // still unpainted some time after its showing (its window never
    // exposed) counts as painted.
    bool awaitsPaint() const;

signals:
    // Escape was pressed: the panel is about to close.
    void escaped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportHeight();
    int contentHeight(int width) const;
    void layoutContent();

    QWidget *m_content;
    QScrollArea *m_scroll;
    double m_strip;
    PanelLook m_look;
    bool m_reportPending = false;
    bool m_followsWindow = false;
    bool m_painted = false;
    QElapsedTimer m_shownAt; // since its last showing
};
