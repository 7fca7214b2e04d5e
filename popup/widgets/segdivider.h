#pragma once

#include <QWidget>

// The thin vertical bar between two segments of a segmented tab bar: 1 wide
// and at most 14 × k high, with 1 of room on either side.
class SegDivider : public QWidget
{
    Q_OBJECT

public:
    explicit SegDivider(double k = 1.0, QWidget *parent = nullptr);

    double barHeight() const { return 14 * m_k; }
    QColor barColor() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {3, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_k;
};
