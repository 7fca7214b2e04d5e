#pragma once

#include "savedword.h"

#include <QDateTime>
#include <QWidget>

// A word's review ladder with its rung highlighted, and when it comes back.
class RhythmLine : public QWidget
{
    Q_OBJECT
public:
    RhythmLine(const SavedWord &w, const QDateTime &now, QWidget *parent = nullptr);
};
