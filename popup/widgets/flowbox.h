#pragma once

#include <QLayout>
#include <QList>

// A layout of widgets that wraps them into rows as the width needs, by one
// of the bubble's flow rules (see flowlayouts.h).
class FlowBox : public QLayout
{
    Q_OBJECT

public:
    enum class Kind { Flow, Trailing, Seg, Wrap };

    explicit FlowBox(Kind kind, double spacing = 8, double lineSpacing = 8, QWidget *parent = nullptr);
    ~FlowBox() override;

    Kind kind() const { return m_kind; }

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    QSizeF measure(std::optional<double> width) const;
    QList<QLayoutItem *> shown() const;
    QList<QSizeF> sizes() const;

    Kind m_kind;
    double m_spacing;
    double m_lineSpacing;
    QList<QLayoutItem *> m_items;
};
