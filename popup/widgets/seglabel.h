#pragma once

#include <QAbstractButton>
#include <QIcon>

// One segment of a segmented tab bar: a symbol and a title, drawn on a light
// rounded fill while the segment is on. It is its own plain button: a click
// emits `clicked`, and the bar decides which segment is on. All sizes follow
// the factor `k`.
class SegLabel : public QAbstractButton
{
    Q_OBJECT

public:
    SegLabel(const QString &title, const QIcon &icon, bool on, double k = 1.0, QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on);
    double k() const { return m_k; }

    // What the segment draws, for its own painting and for tests.
    QFont titleFont() const;
    QColor titleColor() const;
    // The fill behind the segment; transparent while off.
    QColor fillColor() const;
    double cornerRadius() const { return 6 * m_k; }
    QMargins padding() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int iconSide() const;

    bool m_on;
    double m_k;
};
