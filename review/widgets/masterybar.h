#pragma once

#include "mastery.h"

#include <QWidget>

// Six cells, one per mastery level, lit up to the word's, and the level's
// dot and label.
class MasteryBar : public QWidget
{
    Q_OBJECT
public:
    explicit MasteryBar(Mastery m, QWidget *parent = nullptr);
};
