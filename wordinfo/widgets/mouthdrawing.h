#pragma once

#include "ipaguide.h"

#include <QColor>
#include <QSizeF>
#include <QWidget>

class QPainter;

// The drawings of a sound card: the profile of the mouth for a consonant,
// the vowel chart for a vowel. The smoothed outlines are computed once.
namespace MouthDrawing {
// Scaled by min(w / 400, h / 460) from the top-left corner.
void drawMouth(QPainter &painter, QSizeF size, const IPAGuide::ConsonantInfo &info);
void drawVowelChart(QPainter &painter, QSizeF size, const IPAGuide::VowelInfo &info, const QString &symbol,
                    const QColor &secondary);
QColor lipColor();
} // namespace MouthDrawing

// The profile drawing of a consonant.
class MouthDiagram : public QWidget
{
    Q_OBJECT

public:
    explicit MouthDiagram(const IPAGuide::ConsonantInfo &info, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    IPAGuide::ConsonantInfo m_info;
};

// The vowel chart with the vowel placed, its sides named and the lips sketched.
class VowelChart : public QWidget
{
    Q_OBJECT

public:
    VowelChart(const IPAGuide::VowelInfo &info, const QString &symbol, QWidget *parent = nullptr);

private:
    class Canvas;
};
