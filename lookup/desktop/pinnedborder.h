#pragma once

#include <QWidget>

// The look of a bubble that stays on screen: an orange rounded border over
// the whole panel, thicker once the bubble is detached. Clicks go through it.
class PinnedBorder : public QWidget
{
public:
    static constexpr double kPinnedWidth = 2.5;
    static constexpr double kDetachedWidth = 3.0;
    static constexpr double kRadius = 16;

    // Puts the border on `panel` (once) with the given width.
    static PinnedBorder *mark(QWidget *panel, double width);
    // Takes the border off `panel`, if it has one.
    static void unmark(QWidget *panel);

    double width() const { return m_width; }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PinnedBorder(QWidget *panel);

    double m_width = kPinnedWidth;
};
