#pragma once

#include <QWidget>

// The look of a light, outlined chip around any view: 2 of padding on a
// rounded fill of the secondary colour, with a thin outline of it.
class ChipFrame : public QWidget
{
    Q_OBJECT

public:
    explicit ChipFrame(QWidget *content, QWidget *parent = nullptr);

    QColor fillColor() const;
    QColor outlineColor() const;
    static constexpr double kRadius = 8;
    static constexpr int kPadding = 2;

protected:
    void paintEvent(QPaintEvent *event) override;
};
